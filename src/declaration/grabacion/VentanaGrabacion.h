#pragma once
#include <QDate>
#include <QHash>
#include <QList>
#include <QString>
#include <functional>

#include "casillas/CalculoDeclaracion.h"
#include "casillas/ModeloCasillas.h"

// What a save reads from (and writes back to) the declaration window. The
// window fills it just before "Grabar", "Validar" or "Salir"; the save works
// on it and on the casilla model alone, so it runs without widgets.
struct VentanaGrabacion {
    // Members set when the window opened.
    int iAccion = 0;  // 0 new return, 1 stored return
    bool bHistorico = false;
    QString sRuc, sCorrel, sNumControl, sDeclaracionNueva;
    QString titulo;  // the window's caption, title of its messages

    // Identification texts.
    QString CmbRuc, CmbEjercicio, TxtNumRuc, TxtRazon, txtmail;
    QString txtcorreo[2], txtTelCon[2];
    QString TxtNumOrdenE[2];
    QString cboTipDocRepLegal;
    QString TxtNombreA, TxtNombreN, txtApellidoRL, txtNombreRL;
    QString TxtUbigeo, TxtOfReg, TxtFicha, TxtFolio, TxtAsiento, TxtActFijAmazonia, mkeFechaReorganiza;
    // Codes of the coded combos (last ten characters of the item, trimmed).
    QString cboBeneficiosTrib, cboBaseLegalExonera, cboBaseLegalInafecta, cboTipoReorganizacion;

    // Option arrays: the selected element by control name, -1 or absent = none.
    QHash<QString, int> opciones;
    int Opcion(const QString& nombre) const { return opciones.value(nombre, -1); }
    bool Elegida(const QString& nombre, int i) const { return Opcion(nombre) == i; }
    bool ChkRenta = false, ChkITF = false;
    bool chkItanPagos[2] = {false, false};
    bool optHidrocarburosHabilitado = true;
    bool optITFHabilitado = true;  // a rectification that leaves the ITF alone greys its question

    // Tab states at the moment of the save.
    bool tabRentaHabilitada = true;     // SSTab1 tab 2
    bool tabCreditosHabilitada = true;  // SSTab1 tab 3
    bool tabAmazoniaVisible = true;     // SSTab2 tab 4
    bool tabBalanceVisible = false;     // SSTab3 tab 3
    bool frameArrastre2005Visible = false;
    bool caja227Habilitada = true;

    PagoZOV pago;
    ModeloCasillas* modelo = nullptr;
    bool AlgunCambio = false;
    QDate hoy;  // the date of the save (injected)

    // Window routines the save calls. An empty hook means "not available".
    std::function<bool(const QString& modo)> ValidaDeclaracion;
    std::function<QString()> CalculaSaldos;
    std::function<void(const QString& tabla, const QString& ruc)> CopiaTabla;  // mode 2
    std::function<void()> ObtengoCasillas103y105;
    std::function<void()> Cierra;  // unloads the window
    std::function<void()> MuestraConsistencias;  // FrmConsist over the message file
    std::function<void(const QString& tira, int i)> MuestraPestana;  // brings tab i of "SSTab1".."SSTab4" to the front
    std::function<void(const QString& control)> Foco;                 // casilla boxes as "txtValor(n)"
    std::function<void(const QString& control)> MuestraControl;       // makes a frame visible
    std::function<void()> BorrarArray;  // the window's accountant phones and e-mail pieces
    // Puts the stored returns the window holds back as their last save left
    // them (raises Fallo).
    std::function<void()> ReponeGuardadas;

    void Pestana(const QString& tira, int i) {
        if (MuestraPestana) MuestraPestana(tira, i);
    }
    void PonFoco(const QString& control) {
        if (Foco) Foco(control);
    }

    // The casilla box text and value.
    QString Caja(int n) const { return modelo ? modelo->Texto(n) : QString(); }
    void FijaCaja(int n, const QString& t) {
        if (modelo) modelo->FijaTexto(n, t);
    }
    // Income tax declared: rectification "No", or "Si" with the income tax ticked.
    // A rectification whose concepts are not chosen yet keeps all it holds.
    bool DeclaraRenta() const { return Elegida("OptRectifica", 0) || (Elegida("OptRectifica", 1) && (ChkRenta || !ChkITF)); }
    bool SoloITF() const { return Elegida("OptRectifica", 1) && ChkITF && !ChkRenta; }
    // The RUC read from the window at the start of a save.
    QString RucVentana() const { return iAccion == 0 ? CmbRuc.left(11).trimmed() : TxtNumRuc; }
};
