#pragma once
#include <QString>
#include <vector>

#include "Ventanas.h"

class CajaImporte;
class QFrame;
class QLabel;
class QPushButton;
class QScrollBar;

// The additions (44 concepts) and deductions (10 concepts) of one mining
// concession or hydrocarbon block, by legal concept: one row per annex and
// concession or block in TMPFQVRADMINH / TMPFQVRDEMINH, one amount box per
// concept, their total handed back to the annex window. The last concept,
// "Otros", is the total of the detail list of other additions or deductions.
namespace Anexo {

struct Concepto {
    int caja;  // TxtMonto(caja), column <prefijo><caja + 1>
    const char* concepto;
    const char* base;  // legal basis; nullptr for "Otros"
};

struct DefConceptos {
    QString tabla;          // TMPFQVRADMINH / TMPFQVRDEMINH
    QString prefijo;        // mto_adicion_ / mto_deduc_
    QString columnaTotal;   // mto_adicion_tot / mto_deduc_tot
    int cantidad;           // 44 / 10
    int otros;              // the "Otros" box
    QString casillaLista;   // "1" additions, "2" deductions: the detail list's casilla argument
    QString asistente;      // " - Asistente de Cálculo de Adiciones - Anexo "
    QString encabezado;     // "Tipo de Adición"
    QString etiquetaTotal;  // "Total Adiciones :"
    std::vector<std::vector<Concepto>> paginas;  // top to bottom
    std::vector<int> ordenTab;                   // the boxes in focus order
    int cajaPagina2 = -1;  // Enter in this box brings page 2 forward instead of moving on
};

const DefConceptos& ConceptosAdiciones();
const DefConceptos& ConceptosDeducciones();

}  // namespace Anexo

class AsistenteConceptos : public Ventana {
    Q_OBJECT
    Q_PROPERTY(QString sRuc MEMBER sRuc)
    Q_PROPERTY(int iAccion MEMBER iAccion)
    Q_PROPERTY(bool bHistorico MEMBER bHistorico)
    Q_PROPERTY(QString sCorrel MEMBER sCorrel)
    Q_PROPERTY(QString sNumAnexo MEMBER sNumAnexo)
    Q_PROPERTY(QString sNumLote_Con MEMBER sNumLote_Con)
    Q_PROPERTY(QString sTipo MEMBER sTipo)
    Q_PROPERTY(QString sTotal MEMBER sTotal)
public:
    AsistenteConceptos(const Anexo::DefConceptos& def, QWidget* parent = nullptr);

    QString sRuc, sCorrel, sNumAnexo, sNumLote_Con, sTipo, sTotal;
    int iAccion = 0;
    bool bHistorico = false;

    void Form_Load() override;
    void CargaDatos();
    void GrabaDatos();
    void GrabaOtros();
    void Aceptar();
    void Cancelar();
    // The window has no close box: Escape is "&Cancelar", so the annex box
    // gets the total back instead of an empty text.
    void reject() override;
    // The detail list of "Otros"; withTab: opened by Enter or a double click.
    void AbreOtros(bool conTab);

    CajaImporte* TxtMonto(int i) const { return cajas_.at(static_cast<size_t>(i)); }
    CajaImporte* TxtTotal;
    QPushButton* CmdGrabar;
    QPushButton* CmdCancelar;
    QScrollBar* VScroll1 = nullptr;
    QFrame* Pagina(int i) const { return paginas_.at(static_cast<size_t>(i)); }

private:
    void Construye();
    void Suma();
    void MuestraPagina(int valor);
    QString Columna(int caja) const;
    // The row's key: the return, the annex number and the concession or block.
    QVariantList Clave() const;

    const Anexo::DefConceptos& def_;
    std::vector<CajaImporte*> cajas_;
    std::vector<QFrame*> paginas_;
};

class DetAdicionesMH : public AsistenteConceptos {
    Q_OBJECT
public:
    explicit DetAdicionesMH(QWidget* parent = nullptr)
        : AsistenteConceptos(Anexo::ConceptosAdiciones(), parent) {}
};

class DetDeduccionesMH : public AsistenteConceptos {
    Q_OBJECT
public:
    explicit DetDeduccionesMH(QWidget* parent = nullptr)
        : AsistenteConceptos(Anexo::ConceptosDeducciones(), parent) {}
};
