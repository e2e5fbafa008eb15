#pragma once
#include <QHash>
#include <QSet>
#include <QObject>
#include <QStringList>
#include <functional>

class FrmQVH;
class ParOpciones;
class QTabWidget;
class QPushButton;
class QCheckBox;
class QLineEdit;
class Grilla;

// Handlers of the identification pages of the declaration window: the regime
// questions that open, close and empty casillas, show or hide pages, delete
// the work-table rows an answer makes void and feed the income-tax rate.
// Attached once to a built window; it finds the controls by their names.
class IdentificacionFQVH : public QObject {
    Q_OBJECT
public:
    // Connects every handler to the window's controls; owned by the window.
    static IdentificacionFQVH* Conecta(FrmQVH* w);
    // Controls the handlers look for and the window does not have.
    QStringList Faltantes() const { return faltan_; }

    // Answer codes: "1" option 1, "0" option 0, "" unanswered.
    QString sDomiciliado, sExonerado, sInafecto, sConvenio;
    QString sLeyAmazonia, sUbicAmazonia, sDomFiscal, sZona, sRectifica;

    // Domicile, exoneration, inafectation, benefits, stability agreement.
    void OptDomiciliado_Click(int i);
    void OptTipoCont_Click(int i);
    void OptInafectacion_Click(int i);
    void OptConvEstab_Click(int i);
    void OptBeneficiosTrib_Click(int i);
    void OptContMonExt_Click(int i);
    void cboBeneficiosTrib_Click();
    void cboBaseLegalExonera_Click();
    void cboBaseLegalInafecta_Click();
    // Amazonía, zone, income regime.
    void OptLeyAmazonia_Click(int i);
    void OptUbicAmazonia_Click(int i);
    void OptDomFiscal_Click(int i);
    void OptZona_Click(int i);
    void CmdZona1_Click();
    void TxtUbigeo_Change();
    void OpRegRenta_Click(int i);
    // Other questions.
    void OptColab_Click(int i);
    void OptDonaciones_Click(int i);
    void OptMineria_Click(int i);
    void OptHidrocarburos_Click(int i);
    void OptReorganizacion_Click(int i);
    void OptItan_Click(int i);
    void OptItanAnexo_Click(int i);
    void chkItanPagos_Click(int i);
    void OptITF_Click(int i);
    // Tab changes. Leaving the first page runs the identification checks
    // (validaContForm1 replaces them where a caller needs to).
    std::function<bool()> validaContForm1;
    int HelpContextID = 0;
    bool ValidaIdentificacion();
    void SSTab1_Click(int pagina);
    void SSTab2_Click(int pagina);
    void SSTab3_Click(int pagina);
    void SSTab4_Click(int pagina);
    void SSTab6_Click(int pagina);
    void SSTab7_Click(int pagina);
    // A tab control received the focus (a click on one of its tabs, Tab, or
    // code); runs from the tab bars' focus events.
    void SSTab1_GotFocus();
    void SSTab2_GotFocus();
    void SSTab3_GotFocus();
    void SSTab4_GotFocus();
    // The state of every pair, frame, page and box the answers open and
    // close, as one function of the answers the window holds: the window as
    // built, then each answer given once in the pages' order, running only
    // what its handler opens, closes, shows and hides. The live window
    // applies it after every answer the user gives; the load applies it once.
    void EstadoIdentificacion();
    // The answers whose state EstadoIdentificacion works out.
    static bool Gobierna(const QString& control);
    // Keeps the window as built, before any answer, for the state to start from.
    void TomaBase();
    // The income tax's pages (financial statements, income tax, credits,
    // complementary information) back as the window was built: what a
    // return that declares no income tax shows of them.
    void RestauraPaginasRenta();
    // Runs a user's answer (its handler, data steps included), then the state.
    void Responde(const std::function<void()>& manejador);
    // What every page of SSTab1 shows of its own rules on its first visit
    // (its frames, which of its boxes are open), for the load to show it.
    void EstadoPaginas();
    // The non-domiciled expenses of a sent copy, from its history table.
    void CargaTabNoDomiciliados();
    // What the handlers hold besides the controls (the answer codes and the
    // switches made since the window was built), and put back as it stood.
    struct Foto {
        QStringList codigos;
        QSet<QWidget*> tocados;
        QSet<QPair<QTabWidget*, int>> pestanas;
        QSet<int> casillas;
    };
    Foto Toma() const;
    void Vuelve(const Foto& f);
    // Rectification.
    void OptRectifica_Click(int i);
    void ChkRenta_Click();
    void ChkITF_Click();
    // Both concepts ticked, as the user who keeps what the return holds asks.
    void RectificaAmbos();
    // The order number of a sent copy was typed or written.
    void TxtNumOrdenE_Change(int i);

protected:
    bool eventFilter(QObject* obj, QEvent* ev) override;

private:
    explicit IdentificacionFQVH(FrmQVH* w);
    void ConectaOpciones();
    void ConectaOtros();
    void Sondea();
    void ConectaPestanas();
    void FijaAyuda(int id);
    void BloqueaPlan();
    void SubPestanas();
    static int Ayuda(const int* tabla, int n, int pagina);  // -1 keeps the id
    void VigilaFoco(QTabWidget* t, void (IdentificacionFQVH::*f)());
    // Page steps of the focus handlers; EstadoPagina is what a page shows.
    void EstadoPagina(int pagina);
    void PaginaEstados();
    void PaginaDeuda();
    void EstadoDeuda();
    void EnlazaBalance();
    bool RentaMarcada(int valor) const;  // ChkRenta holds 1 (ticked) or 0
    // Rectification: the payment casillas of each concept and the pages and
    // questions that follow the income-tax concept.
    static int Marca(const QCheckBox* c);  // 0 off, 1 ticked, 2 grayed
    void HabilitaPagoRenta(bool si);
    void HabilitaPagoITF(bool si);
    void ReaplicaITF();
    void EstadoRenta(bool si);
    bool AceptaSoloITF(QCheckBox* marcada);
    bool AceptaSoloRenta(QCheckBox* marcada);
    bool SinConceptos() const;
    void RefrescarPor();
    void ReabreDonacionesConvenioYBeneficios();
    void Enfoca(QWidget* c);
    void EnfocaCasilla(int n);
    void Visible(const char* marco, bool si);
    bool EsVisible(const char* marco);
    QPushButton* NoDomicNuevo();

    // Controls by name; a missing one is noted once and skipped.
    ParOpciones* P(const char* par);
    QWidget* Ctl(const QString& nombre);
    bool Sel(const char* par, int i);
    void Selecciona(const char* par, int i);
    void Limpia(const char* par);
    void HabPar(const char* par, bool si);
    void Etiqueta(int n, bool si);
    void Hab(const char* nombre, bool si);
    QString Codigo(const char* combo);
    void ComboSinSeleccion(const char* combo, bool habilitado);

    // Casilla box states on the model.
    void Abre(int n);
    void AbreCian(int n);  // an assistant's casilla: open, cyan
    void Cierra(int n);

    // What an answer does to the return's data (a box emptied or written, a
    // work row deleted) belongs to the user changing that answer. Loading a
    // stored return gives its answers again for what they open, close, show
    // and hide, and keeps every value and row the return stored: each data
    // step of the handlers goes through one of these, which then delete and
    // empty nothing and write only where the return stored nothing.
    bool Restaura() const;
    void Vacia(int n);
    // 113 readied for the taxpayer's own tax: a worked-out tax goes, the one
    // the user typed (and still holds) stays, as it is the kind this case asks for.
    void VaciaImpuesto();
    void Pon(int n, const QString& texto);
    void VaciaTexto(QLineEdit* c);

    // Pages: visibility and enabled are separate.
    void Muestra(QTabWidget* t, int pagina, bool si);
    void Habilita(QTabWidget* t, int pagina, bool si);
    void Pagina4(bool si);  // show then enable, or hide then disable
    void PonHabilitada(QTabWidget* t, int pagina, bool si);  // untracked
    void ReglaMineria(QTabWidget* t, bool mineria, bool hidrocarburos);

    bool Cargando() const;
    void Cambio();
    void Calcular113();
    void LeeRespuestas();
    bool OtrosRegimenes(const char* excluido);
    void BloqueaBeneficios();
    void BloqueRegimen(bool si, bool conDomFiscal);
    void Borra(const QString& sql, const QVariantList& valores = {});  // work rows; nothing while restoring
    bool BorraContratos(Grilla* grilla);

    // ---- The one state (EstadoIdentFQVH.cpp) ----
    struct BaseControl {
        bool deshabilitado = false;
        bool oculto = false;
    };
    struct BasePestana {
        bool habilitada = true;
        bool visible = true;
    };
    struct BaseCasilla {
        bool habilitada = true;
        bool blanco = true;
        bool bloqueada = false;
    };
    void RestauraBase();
    // Every switch of a control goes through these, so the state can start
    // again from the window as built.
    void HabCtl(QWidget* c, bool si);
    void MuestraCtl(QWidget* c, bool si);
    void TocaCasilla(int n);
    QHash<QWidget*, BaseControl> base_;
    QHash<QPair<QTabWidget*, int>, BasePestana> basePestanas_;
    QHash<int, BaseCasilla> baseCasillas_;
    QSet<QWidget*> tocados_;
    QSet<QPair<QTabWidget*, int>> pestanasTocadas_;
    QSet<int> casillasTocadas_;
    QHash<QString, void (IdentificacionFQVH::*)(int)> manejadores_;
    bool repitiendo_ = false;  // the answers given again in the pages' order
    int profundidad_ = 0;      // handlers running for one user's answer

    FrmQVH* w_;
    QStringList faltan_;
    // The tab bar that holds the focus, so that coming back to the window
    // (a message closed) is not taken for a new focus.
    QObject* dueno_ = nullptr;
    bool restaurando_ = false;  // the load shows what the pages show
    QHash<QObject*, void (IdentificacionFQVH::*)()> focos_;
};
