#pragma once
#include "Ventanas.h"

class CajaImporte;
class QGroupBox;
class QLineEdit;
class QPushButton;

// "Pérdida tributaria compensable de Ejercicios anteriores": the year of one
// prior-year tax loss and its amount as declared that year. The opener gives
// its inputs as the window's own members: sModoPerdida "1" shows the loss
// sAnhoPerdida / sImportePerdida for change (the year locked); anything else
// is a new entry. "&Aceptar" closes once the year is valid, leaving the year
// and the amount (digits) in those members; "&Salir" closes.
class frmPerdidaEjercAnt : public Ventana {
    Q_OBJECT
    Q_PROPERTY(QString sModoPerdida MEMBER sModoPerdida)
    Q_PROPERTY(QString sAnhoPerdida MEMBER sAnhoPerdida)
    Q_PROPERTY(QString sImportePerdida MEMBER sImportePerdida)
public:
    explicit frmPerdidaEjercAnt(QWidget* parent = nullptr);

    QString sModoPerdida, sAnhoPerdida, sImportePerdida;

    void Form_Load() override;
    // The year box: complete, and from 1950 to the exercise year.
    bool AnhoValido() const;

    QGroupBox* Frame1;
    QLineEdit* MkeAnho;
    CajaImporte* txtImporte;
    QPushButton* cmdAccion[2];

    void reject() override {}  // no close box: the buttons close it

protected:
    void changeEvent(QEvent* e) override;

private:
    void Activa();
    void CompruebaAnho();
    void Aceptar();
};
