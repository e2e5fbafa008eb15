#pragma once
#include <QHash>
#include <QSet>
#include <QString>
#include <functional>

#include "Decimal.h"
#include "EntradaCasillas.h"
#include "ModeloCasillas.h"

// Answers of the identification tab that the calculations read. An option
// pair holds -1 while neither element is selected, else the selected index.
struct RespuestasIdent {
    int OptTipoCont = 0;        // total exoneration: 1 "Si"
    int OptInafectacion = 0;    // inafectation: 1 "Si"
    int OptConvEstab = 0;       // stability agreement: 1 "Si"
    int OptDomiciliado = -1;    // 0 "No Domiciliado", 1 "Domiciliado"
    int OptMineria = -1;
    int OptHidrocarburos = -1;
    int OptRectifica = 0;       // 0 "No", 1 "Si"
    bool ChkRenta = false;
    bool ChkITF = false;
    int OptPlan = 2;            // 1 revised plan, 2 PCGE
    int OptActEco = 0;          // 1: the trial balance is declared
    int OptLeyAmazonia = -1;
    int OptUbicAmazonia = -1;
    int OptDomFiscal = -1;
    int OptZona = -1;           // 0 zone 1, 1 zone 2
    int OpRegRenta = 1;         // 1 general, 2 MYPE
    QString sBeneficio;         // code at the right of cboBeneficiosTrib ("" none)
    // The Amazonía page is shown: its answers belong to the return (the save
    // keeps them) and give the rate; hidden, they give nothing.
    bool paginaAmazonia = true;
    // Stored answer codes, read where the options are not set yet.
    QString sCas803, sCas804, sCas807, sCas217;
    bool Si(int opt) const { return opt == 1; }
};

// The payment-form control's properties that the cascade sets.
struct PagoZOV {
    QString formapago, banco, numcheque, importe;
};

// The recalculation cascade of the declaration window and its calculation
// routines, run on the casilla model. The window mirrors the model and the
// state below; tests drive it without widgets.
// What the calculation holds besides the boxes: the return's and the
// window's state that its rules read and write.
struct DatosCalculo {
    // Return and window state.
    QString sRuc, sCorrel;
    bool bHistorico = false;
    bool bCargando = false;
    int respondiendo = 0;  // an identification answer being applied: its closed pages are emptied after it
    bool AlgunCambio = false;
    bool bCasilla142Habilitada = false;
    RespuestasIdent id;
    PagoZOV pago;
    QString sTasaRenta;
    QString sUITEjercicio;  // UIT of the exercise, digits
    QString sUIT;           // UIT of the year before the exercise (vehicle limit)
    // Text boxes outside the casilla array that the routines read or write.
    QString txtSaldoFavorContrib, txtTotalSaldoItanNoAplicado;
    QString txtTotalImpuestoRenta, txtTotalHidrocar;
    QString TxtCasilla884, TxtTotalSaldo;
    // Loss carry-forward frame.
    bool FrameArrastre2005Visible = false;
    int OptArrastre2005 = -1;
    // While a load works its figures out, the frame shows and hides as they
    // pass: its default choice waits until the return is whole.
    bool arrastreTrasCarga = false;
    QString sCas880;
    bool OptArrastre2005Visible = true;
    bool PestanaBalanceVisible = false;  // tab 3 of SSTab3
    QHash<int, bool> bPerdidaAnterior;
    QString sCaption;  // title of the window's messages
    QString sRMV;
};

class CalculoDeclaracion : public DatosCalculo {
public:
    explicit CalculoDeclaracion(ModeloCasillas& modelo);
    ModeloCasillas& m;

    // What it holds as it stands, and put back as it stood (a change the
    // user takes back); the loading and answering flags are left as they are.
    struct Foto {
        DatosCalculo datos;
        QSet<int> cerradas;
    };
    Foto Toma() const { return {*this, cerradas_}; }
    void Vuelve(const Foto& f);

    // What the window does for the cascade (all optional).
    struct Vista {
        std::function<void(int)> Foco;                       // focus to box n
        std::function<void(const QString&, int)> Pestana;    // tab strip, tab
        std::function<void()> Refresca;                      // frames, payment control
        std::function<bool(const QString&)> ValidaRuc;       // RUC check digit
        std::function<QString()> TipoDocRepLegal;            // text of cboTipDocRepLegal
        std::function<void(const QString&)> Aviso;           // an information notice (the window may hold it back)
        std::function<QList<int>()> Cerradas;                 // boxes the pages' state closes and the save empties
        std::function<void(int)> Consiente;                   // a question answered "Sí" lets box n's figure go
    } vista;

    // Change handler of box n (the dispatch table).
    void Cambio(int n);
    // An inafecto taxpayer declares no income tax of its own: the boxes of
    // the closed tax, credits and debt pages hold no figure, as its save
    // stores none; nor do the income tax's boxes of a rectification of the
    // ITF alone, nor the ITF's of one of the income tax alone. Applied after every change, after every answer and once
    // the load's recalculations are done.
    void VaciaSinRenta();
    static const QList<int>& CasillasSinRenta();
    // The ITF's boxes, which a rectification of the income tax alone does
    // not store: they hold no figure then either.
    static const QList<int>& CasillasITF();
    bool DeclaraRenta() const;  // no rectification, or one of the income tax or of no concept yet
    bool SoloRenta() const { return id.OptRectifica == 1 && id.ChkRenta && !id.ChkITF; }

    // Calculation routines.
    void Calcular103105(const QString& cas);
    void Calcular106y107();
    void Estado120();
    void Calcular108(const QString& cas);
    void Calcular110y111();
    void Calcular113();
    void CalcularCoef686();
    void CalcularCoef();
    void CalcularMensual(int casilla);  // 126, 128, 130, 131
    void Calcular126(int c) { CalcularMensual(c); }
    void Calcular128(int c) { CalcularMensual(c); }
    void Calcular130(int c) { CalcularMensual(c); }
    void Calcular131(int c) { CalcularMensual(c); }
    void Calcular317417(const QString& cas);
    void Calcular328428(const QString& cas);
    void Calcular330();
    void Calcular342();
    void Calcular356();
    void Calcular358();
    void Calcular390();
    void Calcular412();
    // The balance sheet's totals under the plan chosen, worked out from their
    // boxes whatever emptied or changed them meanwhile.
    void TotalesEstadoFinanciero();
    void Calcular425();
    void Calcular426();
    void Calcular463();
    void Calcular466y467();
    void Calcular470y471();
    void Calcular484y485();
    void Calcular487y489();
    void Calcular492y493();
    void Calcular504();
    void Calcular505_138y139();
    void Calcular506();
    void Calcular146();
    void Calcular165();
    void Calcular157();
    void Calcular158();
    void Calcular159();
    void Calcular160();
    void Calcular161();
    QString SaldoDeudaTrib() const;
    // The value of a box (0 when blank) and the yearly parameters.
    double ValeCasilla(int n) const { return m.Texto(n).trimmed().isEmpty() ? 0 : Casillas::Lee(m.Texto(n)).ADouble(); }
    void CargaUIT(const QString& anio);
    void CargaUIT2();
    void CargaRMV();
    // Vehicle-expense casillas 701 to 704.
    void CalculaCasVeh();
    int CntMaxVeh();
    bool GrabaCasillaTmpVeh(const QString& casilla, const QString& valor, const QString& ruc, const QString& periodo);
    bool cntVehVal();
    void pTemCasillas(int n, int pareja);

    // The rate and its rule: percent and a short name of where it comes from.
    struct Tasa {
        Decimal porcentaje;
        QString regla;
        bool mype = false;
    };
    Tasa TasaRenta() const;
    // Limit of the payments-on-account coefficient for the taxpayer's rate.
    Decimal LimiteCoeficiente() const;

    // What the window shows of its figures and answers, each one function
    // of them that the change handler, the pages and the load all apply.
    // The debt page: which of 137-139, 141, 144 and 145 are open (and 142).
    void EstadoDeuda();
    // Casilla 142, where the income tax is declared: open while a
    // hydrocarbon block holds an inflation adjustment (bCasilla142Habilitada),
    // while it holds a figure, or while 481 or 483 hold one and neither
    // mining nor hydrocarbons is "Si".
    void Estado142();
    // Casilla 113 takes typing only where no rate gives the tax.
    void Estado113();
    // The loss-carry frame: shown for a year closing with a loss of a
    // taxpayer neither exonerated nor inafecto with no earlier loss line in use; shown, it
    // holds a choice ("A" when none), hidden it keeps the one it held.
    bool MarcoArrastreAplica() const;
    void EstadoMarcoArrastre();
    // The boxes worked out from others at every change and every opening:
    // shown, never typed.
    static const QList<int>& CasillasCalculadas();

    // Rules of the change handler, public for the window's own handlers.
    void ReglaMarco();
    void OcultaMarcoArrastre();
    void ReglaCasilla137();
    void ReglaSaldos();
    void ReglaItan(int n);
    void ReglaCasilla142();
    void ReglaParentesis(int n);
    void ReglaPago();
    void ReglaRuc(int n);
    void SeleccionaArrastre(int i);
    // An information notice of the calculation, titled with the caption,
    // shown once the cascade that raised it is done.
    void Aviso(const QString& texto);
    void verificaarrastre();

    static const QList<int>& PerdidasAnteriores();  // the 17 flag casillas

private:
    bool vaciando_ = false;
    QSet<int> cerradas_;  // the boxes the last state closed
    int cambiando_ = 0;  // nested changes: the closed pages are emptied once the outermost is done
    void VaciaDeudaCerrada();   // what a change that closes a debt box does to it
    bool Exonerado() const;
    bool Inafecto() const;
    bool ConvenioEstab() const;
    bool NoDomiciliado() const;
    void DejaPasar();
    void Refresca();
    void PreguntaExcluyentes(int n, int pareja);
    void TotalBalance(int destino, const QList<int>& suma, const QList<int>& resta, const QList<int>* vacio,
                      const char* patron);
    void ParOPerdida(int positivo, int negativo, const Decimal& r, bool ceroPositivo);
    bool EsPlanRevisado() const { return id.OptPlan == 1; }
    bool EsPCGE() const { return id.OptPlan == 2; }
};
