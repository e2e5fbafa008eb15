#pragma once
#include <QString>

#include "Ventanas.h"

class CajaImporte;
class Grilla;
class ListaDetalle;
class QPushButton;

// "Información de Vehículos": casillas 710 and 711 (the company's vehicles and
// those assigned to management, representation and administration) and the
// register of those vehicles, added, changed and deleted through the vehicle
// form. Opened from casilla 877 of the declaration window; hands nothing back.
class frmVehiculos : public Ventana {
    Q_OBJECT
    Q_PROPERTY(QString sRuc MEMBER sRuc)
    Q_PROPERTY(int iAccion MEMBER iAccion)
    Q_PROPERTY(bool bHistorico MEMBER bHistorico)
    Q_PROPERTY(QString sCorrel MEMBER sCorrel)
    Q_PROPERTY(QString sCategoria MEMBER sCategoria)
    Q_PROPERTY(QString sPlaca MEMBER sPlaca)
public:
    explicit frmVehiculos(QWidget* parent = nullptr);

    QString sRuc, sCorrel, sCategoria, sPlaca;
    int iAccion = 0;
    bool bHistorico = false;

    void Form_Load() override;
    ListaDetalle* Lista() const { return lista_; }

    // Puts the stored values of casillas 710 and 711 into their boxes.
    void CargaCasillaDet();
    // Deletes the rows of casillas 710 and 711.
    void BorrarCasillaDet();
    // "&Aceptar".
    void Grabar();

    CajaImporte* txtValor710;
    CajaImporte* txtValor711;
    Grilla* grdVehiculos;
    QPushButton* cmdVehiculos[3];
    QPushButton* CmdGrabar;
    QPushButton* cmdCancelar;

private:
    bool ValidaCasillas();
    void GrabaCasillas();
    CajaImporte* Caja(int casilla) const { return casilla == 710 ? txtValor710 : txtValor711; }
    ListaDetalle* lista_ = nullptr;
};
