#pragma once
#include <QHash>
#include <QObject>
#include <QString>
#include <QStringList>

class FrmQVH;
class ListaDetalle;
class ParOpciones;
class QAbstractButton;
class QLabel;
class QLineEdit;
class QTabWidget;
class QWidget;
struct DefListaDetalle;

// The detail grid sections of the declaration window: each register's grid
// and button array on its page, bound to its work table through the shared
// detail list; the yes/no switches that open a section or close and empty it;
// the derivative-instruments and construction-method choices; the
// accountant's and legal representative's document-type combos; the mining
// and hydrocarbon recomputation; the non-domiciled expenses; the
// international-income validation report. Sections are found by the name of
// their data control ("dtaMermas", "dtaSocios", ...).
class SeccionesFQVH : public QObject {
    Q_OBJECT
public:
    // Builds the sections on the window's pages and connects their handlers.
    static SeccionesFQVH* Construye(FrmQVH* w);

    ListaDetalle* Seccion(const QString& dta) const { return secciones_.value(dta); }
    QStringList Nombres() const { return secciones_.keys(); }

    // The load: binds every section (after the stored answers are set) and
    // works out the mining and hydrocarbon totals.
    void Enlaza();
    // A sent copy: switches, every button array, both combos and the three frames off.
    void SoloLectura();

    // Mining and hydrocarbons: the total tax of the annexes; the mining total
    // also goes to casilla 504; the loss-carry frames and casilla 142 follow.
    void TotalMineria();
    void TotalHidrocarburos();
    void RecalculaMineria(bool habiaFilas);
    void RecalculaHidrocarburos(bool habiaFilas);
    // The loss-carry choices of a stored return, shown and opened as the
    // recomputation leaves them, without touching the choice or 504.
    void EstadoArrastres();

    // The switches (11 sections), derivative instruments and the construction method.
    void Interruptor_Click(const QString& par, int i);
    bool BorraFilas(const QString& par);
    void optIns_Click(int i);
    void Optmetodo_Click();
    void cboTipDocRepLegal_Click();

    // The international-income validation report.
    void GeneraReporteInt();

    // Shared keys of the non-domiciled expense dialog.
    static QString sRucNoDomic, sTipoDocNoDomic, sNroDocNoDomic, sPaisNoDomic, sTipRentaNoDomic;

private:
    explicit SeccionesFQVH(FrmQVH* w);
    // Pages.
    void ConstruyePaginas();
    QWidget* Pagina(QTabWidget* tira, int i);
    ListaDetalle* Nueva(const QString& dta, DefListaDetalle def, QWidget* pagina, const QString& grilla, const QString& botones,
                        const QStringList& textos);
    ParOpciones* Pregunta(QWidget* pagina, const QString& par, const QString& texto);
    void ConstruyeInstrumentos();
    void ConstruyeMetodo();
    void DefineSecciones();
    void DefineRegistros();
    void DefineCorrelativos();
    void DefineSectores();
    void ConectaInterruptores();
    void ConectaCombos();
    // Section states.
    void Habilita(const QString& par, bool si);
    void AbreCasillaCian(int n);
    QString Ruc() const;
    QString Titulo() const;
    int ValorCasilla(int n) const;

    FrmQVH* w_;
    QHash<QString, ListaDetalle*> secciones_;
    QTabWidget* sTabInvestigacion = nullptr;
    QLabel *lblmetodoA = nullptr, *lblmetodob = nullptr, *lblocul = nullptr;
    QLineEdit* txtTotalNoSujeto = nullptr;
};
