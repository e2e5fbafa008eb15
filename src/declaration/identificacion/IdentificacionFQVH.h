#pragma once
#include <QObject>
#include <QStringList>
#include <functional>

class FrmQVH;
class ParOpciones;
class QTabWidget;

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
    // Rectification.
    void OptRectifica_Click(int i);
    void ChkRenta_Click();
    void ChkITF_Click();

private:
    explicit IdentificacionFQVH(FrmQVH* w);
    void ConectaOpciones();
    void ConectaOtros();
    void Sondea();
    void ConectaPestanas();
    void FijaAyuda(int id);
    void BloqueaPlan();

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
    void Cierra(int n);
    void Vacia(int n);

    // Pages: visibility and enabled are separate.
    void Muestra(QTabWidget* t, int pagina, bool si);
    void Habilita(QTabWidget* t, int pagina, bool si);
    void Pagina4(bool si);  // show then enable, or hide then disable

    bool Cargando() const;
    void Cambio();
    void Calcular113();
    void LeeRespuestas();
    bool OtrosRegimenes(const char* excluido);
    void BloqueaBeneficios();
    void BloqueRegimen(bool si, bool conDomFiscal);
    void Borra(const QString& sql, const QVariantList& valores = {});

    FrmQVH* w_;
    QStringList faltan_;
};
