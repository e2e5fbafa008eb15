#pragma once
#include <QString>

#include "VentanaAsistente.h"

class CajaImporte;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

// Casilla 108, the compensation of the tax losses of earlier exercises: for
// every year of origin the balance still open and the part compensated, with
// the loss-carry system of the exercise ("A" or "B"). The boxes are casilla
// rows of the open return in TMPFQVWDET; the system is casilla 781.
class FrmAnexo108 : public VentanaAsistente {
    Q_OBJECT
    Q_PROPERTY(double sValor106 MEMBER sValor106)
    Q_PROPERTY(double svalor107 MEMBER svalor107)
    Q_PROPERTY(double dTotal MEMBER dTotal)
public:
    explicit FrmAnexo108(QWidget* parent = nullptr);

    double sValor106 = 0;  // net income of the exercise (casilla 106, absolute)
    double svalor107 = 0;  // loss of the exercise (casilla 107, absolute)
    double dTotal = 0;     // in: casilla 108 at opening; out: the total for 108

    void Form_Load() override;
    bool valida();
    void Aceptar();
    void Cancelar();
    // "A" (0) or "B" (1), as a click on the option does.
    void EligeSistema(int i);
    // What "A" (0) or "B" (1) opens and closes, the load's part of a click.
    void EstadoSistema(int i);

    CajaImporte* TxtMonto(int i) const { return cajas_[i]; }
    QLineEdit* TxtTotal() const { return total_; }
    QLineEdit* TxtTotalCP() const { return totalCP_; }
    QRadioButton* optsisAnt(int i) const { return opciones_[i]; }
    // "1" for B, "0" for A, "" for none.
    QString Sistema() const;

    static constexpr int kUltimaCaja = 33;

private:
    void Recalcula();
    void Abre(int i, bool habilitada, bool bloqueada, Asistentes::Fondo fondo);
    void PintaCaja(int i, Asistentes::Fondo fondo);
    void Cierra(int i);
    CajaImporte* cajas_[kUltimaCaja + 1] = {};
    QRadioButton* opciones_[2] = {};
    QLineEdit *total_ = nullptr, *totalCP_ = nullptr;
    QLabel* encabezadoSaldo_ = nullptr;
    QFrame* fraDeduccion_ = nullptr;
    QPushButton *grabar_ = nullptr, *cancelar_ = nullptr;
};
