#pragma once
#include <QString>

#include "Ventanas.h"

class CajaFecha;
class QLineEdit;
class QPushButton;

// "Determinación de Ingresos Netos Anuales": the start of activities (casilla
// 713) decides whether the income that sets the vehicle limit is casilla 705
// (a whole previous year of activity) or 706 (a company that has just
// started); the box of the casilla that applies opens its detail window.
// "Aceptar" stores 713 and hands the applicable amount back as sTotal.
class frmVehIngresosNetos : public Ventana {
    Q_OBJECT
    Q_PROPERTY(QString sRuc MEMBER sRuc)
    Q_PROPERTY(int iAccion MEMBER iAccion)
    Q_PROPERTY(bool bHistorico MEMBER bHistorico)
    Q_PROPERTY(QString sTotal MEMBER sTotal)
public:
    explicit frmVehIngresosNetos(QWidget* parent = nullptr);

    QString sRuc, sTotal;
    int iAccion = 0;
    bool bHistorico = false;
    short iCantDias1 = 365;
    short iCantDias2 = 731;
    // Days from the start date to 31 December of the exercise, both counted.
    // Held in 32 bits: a start before 1930 is more than 32767 days away.
    int idifDias = 0;

    void Form_Load() override;
    // The boxes the start date opens; typed by the user (not `cargando`), it
    // also clears what the previous year held.
    void EvaluaFechaInicio(bool cargando = false);
    bool ValidaIngresosNetos(bool preguntaIngresos);
    void Aceptar();
    // Hands back what the window shows; nothing is stored.
    void Cancelar();
    // The window has no close box: Escape is "Cancelar", wherever the focus is.
    void reject() override;
    // Opens the detail window of box 705 or 706 and takes its total.
    void AbreDetalleCasilla(int casilla);

    CajaFecha* mkeFecIni;
    QLineEdit* txtValor705;
    QLineEdit* txtValor706;
    QPushButton* cmdGrabar;
    QPushButton* cmdCancelar;

protected:
    bool eventFilter(QObject* obj, QEvent* ev) override;

private:
    void CargaCasillaDet();
    QString Total() const;
};
