#pragma once
#include <QHash>
#include <QString>
#include <vector>

#include "CascadaAnexo.h"
#include "DialogoEntrada.h"
#include "casillas/ModeloCasillas.h"

class CajaFecha;
class CajaImporte;
class QGroupBox;
class QLabel;
class QPushButton;

namespace Anexo {

// What a key does in a box.
enum class Tecla {
    Clave,      // letters (upper-cased) and digits
    Texto,      // letters (upper-cased), digits and blanks
    Digitos,    // digits
    ConSigno,   // digits and one minus sign, put in front of the amount
    Tasa,       // digits and one point: three digits before it, six characters in all
    Asistente,  // a digit opens the box's assistant; nothing is typed
    Ninguna,    // locked: nothing is typed
};
// How a box shows its text when the focus comes and goes.
enum class Forma {
    Texto,       // as typed
    Plano,       // 1,234
    Parentesis,  // (1,234): a cost, a deduction or a loss
    ConSigno,    // 1,234 or (1,234)
    Tasa,        // 29.50
    Fecha,       // a masked date box
};
// How a stored value is shown when an annex is loaded.
enum class Carga { TalCual, Parentesis, ConSigno };
// A box's state when the window is designed.
enum class Inicio {
    Normal,     // typed
    Cian,       // filled by another window: locked, cyan
    Calculada,  // computed: disabled, button face
    Bloqueada,  // computed: locked, button face (it takes the focus, not typing)
    Apagada,    // typed, but disabled with the button face until a rule opens it
};

struct CajaAnexo {
    int n;                // txtValor(n); 2 and 3 are the two date boxes
    const char* titulo;   // UTF-8
    const char* columna;  // column of the annex row, nullptr: not stored
    Tecla tecla;
    Forma forma;
    Carga carga = Carga::TalCual;
    Inicio inicio = Inicio::Normal;
    int lado = 0;         // 0 left column, 1 right column, -1 kept as a value only
    int largoEntra = 12;  // length while the box has the focus
    int largoSale = 0;    // length after it (0: 15, or 17 in parentheses or with a sign)
    int etiqueta = -1;    // index of its caption in lblTab2, -1 unnamed
};

// A box whose Enter (or double click) opens another window.
enum class Valores {
    AdicDeduc,  // annex number, concession or block, kind
    Total,      // the box's text, annex number, concession or block, kind
};
struct AsistenteAnexo {
    int caja;
    const char* clave;  // window key
    Valores valores;
    const char* faltaNumero;  // the refusal while box 0 is empty (UTF-8)
    int foco;                 // the box that takes the focus after it (when enabled)
};

// What a box shows of an amount it holds once the focus has left it: its
// display picture (separators; a cost, a deduction or a loss in parentheses).
QString Muestra(const CajaAnexo& c, const QString& texto);

// The boxes both annexes hold alike, captions and columns included: the
// balance (5 to 7) and the income statement up to the negative REI (8 to 12).
std::vector<CajaAnexo> CajasBalanceYResultado();

struct DefAnexo {
    QString titulo;                                        // the window's caption, the title of its messages
    QString marco;                                         // frame1's caption
    QString tabla;                                         // the work table
    QString columnaClave;                                  // nro_concesion or nro_lote
    QString tipo;                                          // "M" or "H", handed to the assistants
    QString picture;                                       // how an amount is stored
    std::vector<CajaAnexo> cajas;                          // in screen order within each column
    std::vector<std::pair<int, const char*>> encabezados;  // heading before box n (left column)
    std::vector<int> ordenCarga;                           // boxes filled from a stored row, in this order
    std::vector<int> ordenTab;  // the focus order (2 and 3 the dates), then the buttons, then `ultimas`
    std::vector<int> ultimas;
    std::vector<int> limpia;  // boxes emptied for the next annex, in this order
    std::vector<AsistenteAnexo> asistentes;
    QString existeAlAbrir;  // the key is already registered (Enter on an assistant box)
    const DefCascada* cascada = nullptr;
};

}  // namespace Anexo

// The annex window of a mining concession or a hydrocarbon block: one row of
// its work table, a short balance, the income statement, the additions and
// deductions from their assistants, the losses, the taxable income and the
// tax, kept consistent by the annex cascade. Each annex gives its table of
// boxes (DefAnexo), its checks and where it differs, hooks.
//
// New annexes are entered one after another: each "&Grabar" stores one and
// clears the window for the next number; a modified annex closes on
// "&Grabar". A sent copy is only shown.
class VentanaAnexo : public DialogoEntrada {
    Q_OBJECT
    Q_PROPERTY(QString sNumAnexo MEMBER sNumAnexo)
    Q_PROPERTY(bool bActivaRei MEMBER bActivaRei)
public:
    VentanaAnexo(const Anexo::DefAnexo& def, QWidget* parent = nullptr);
    ~VentanaAnexo() override;

    QString sNumAnexo;  // as the window shows it, with a leading blank for a new annex
    bool bActivaRei = false;

    ModeloCasillas& Modelo() { return modelo_; }
    Anexo::Cascada& Calculo() { return cascada_; }
    QString Texto(int n) const { return modelo_.Texto(n); }
    void FijaTexto(int n, const QString& texto) { modelo_.FijaTexto(n, texto); }
    CajaImporte* txtValor(int n) const { return cajas_.value(n); }
    CajaFecha* mkeFecFirma = nullptr;
    CajaFecha* mkeFecVigencia = nullptr;
    QLabel* lblTab2(int n) const { return etiquetas_.value(n); }
    QPushButton* CmdGrabar;
    QPushButton* CmdCancelar;
    QGroupBox* frame1;

    // The result before tax, the taxable income or loss, the net taxable income and the tax.
    void Calcular_Util_Perd();
    void CalcularTot_RtaImp_Perd();
    void CalcularRenta_Neta_Imponible();
    void CalcularImpuesto_a_la_Renta();
    void ConfirmaExcluyentes(int a, const QString& etiquetaA, int b, const QString& etiquetaB);
    // Enter, a double click or (without the duplicate test) a digit on a box
    // that opens another window.
    void AbreAsistente(int caja, bool pruebaDuplicado);
    // The caption of a box.
    QString Titulo(int n) const;

    // The number that follows an annex number, as the window shows it (" 4").
    static QString Siguiente(const QString& numero);
    static QString ConBlanco(long numero);

    void Form_Load() override;

protected:
    bool DebeCargar() const override { return !NumeroRegistro().isEmpty(); }
    void CargaRegistro() override;
    Registro DefRegistro() override;
    bool ChequeosGrabacion() override;
    void SalirSinGrabar() override;

    // The concession or block of the row to modify ("" for a new annex).
    virtual QString NumeroRegistro() const = 0;
    // The stored loss-carry indicator (ind_sistema), written and read back.
    virtual QString IndicadorSistema() const { return QString(""); }
    virtual void CargaIndicador(const QString&) {}
    // The window's own load, after the stored row.
    virtual void Prepara() {}

    // Empties the boxes of def.limpia and the dates (the cascade runs, without the REI question).
    void LimpiaCajas();
    void Cierra(int caja) { cascada_.Cierra(caja); }
    void Abre(int caja) { cascada_.Abre(caja); }
    // The value of a box in the checks: its amount; the plain number of its text.
    Decimal A(int n) const { return Anexo::Monto(modelo_, n); }
    static double Plano(const QString& texto);
    bool Vacia(int n) const { return modelo_.Texto(n).trimmed().isEmpty(); }
    // The caption beside box n.
    QLabel* Rotulo(int n) const { return titulos_.value(n); }
    // Date texts rearranged year, month, day, as the order check compares them.
    static QString ClaveFecha(const QString& fecha);
    bool eventFilter(QObject* obj, QEvent* ev) override;
    const Anexo::DefAnexo& def_;

private:
    void Construye();
    void ConectaCaja(const Anexo::CajaAnexo& c, CajaImporte* e);
    void Entra(const Anexo::CajaAnexo& c, CajaImporte* e);
    void Sale(const Anexo::CajaAnexo& c, CajaImporte* e);
    void Tecla(const Anexo::CajaAnexo& c, CajaImporte* e, int* k);
    void SaleFecha(CajaFecha* f);
    const Anexo::CajaAnexo* Caja(int n) const;
    const Anexo::AsistenteAnexo* Asistente(int n) const;
    void SoloLectura();

    ModeloCasillas modelo_;
    Anexo::Cascada cascada_;
    QHash<int, CajaImporte*> cajas_;
    QHash<int, QLabel*> etiquetas_;
    QHash<int, QLabel*> titulos_;  // caption of box n
    bool reflejando_ = false;

protected:
    virtual void FechaVigenciaValida() {}
};
