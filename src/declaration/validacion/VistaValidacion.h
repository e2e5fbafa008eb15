#pragma once
#include <QString>

// What the checks of a return read from the declaration window, and the few
// things they do to it (tab, focus, casilla 113). Controls go by their system
// names: option buttons and check boxes with their index ("OptRectifica(1)",
// "chkItanPagos(0)"), frames, combos, text and masked boxes by plain name
// ("Frame21", "cboContador", "mkeFechaReorganiza"), casilla boxes as
// "txtValor(n)" through the casilla accessors.
class VistaValidacion {
public:
    virtual ~VistaValidacion() = default;

    // Casilla box txtValor(n): its text as it stands, enabled and locked state.
    virtual QString Casilla(int n) const = 0;
    virtual bool CasillaHabilitada(int n) const = 0;
    virtual bool CasillaBloqueada(int n) const = 0;

    // Option button "Name(i)" selected.
    virtual bool Seleccionado(const QString& control) const = 0;
    // Value of a check box (0 clear, 1 ticked, 2 greyed).
    virtual int Marca(const QString& control) const = 0;
    // Text of a combo, text box or masked date box ("__/__/____" when untouched).
    virtual QString Texto(const QString& control) const = 0;
    // Enabled state of any named control (option element, frame, combo, box).
    virtual bool Habilitado(const QString& control) const = 0;

    // Tab i of a tab strip ("SSTab1" .. "SSTab4").
    virtual bool PestanaVisible(const QString& tira, int i) const = 0;
    virtual bool PestanaHabilitada(const QString& tira, int i) const = 0;
    virtual void MuestraPestana(const QString& tira, int i) = 0;
    // Focus to a control (casilla boxes as "txtValor(n)").
    virtual void Foco(const QString& control) = 0;

    // Row count of the record set of a data control ("dtaSocios", "dtaMermas", ...).
    virtual int FilasLista(const QString& lista) const = 0;

    // Members of the window.
    virtual int iAccion() const = 0;               // 0 new return, 1 stored or sent
    virtual QString sDeclaracionNueva() const = 0;  // "N"/"S" from the taxpayer combo
    virtual QString sRuc() const = 0;
    virtual bool bHistorico() const = 0;
    virtual QString sCorrel() const = 0;
    virtual QString Caption() const = 0;            // title of the window's message boxes
    virtual QString FormaPago() const = 0;          // formapago of the payment control: "C", "E" or "X"

    // Routines of the window the checks run.
    virtual void Calcular113() = 0;
    // Notice on the vehicle expenses of the casilla 103 assistant ("" when none).
    virtual QString Mensaje_Vehiculos2(const QString& modo) = 0;
};
