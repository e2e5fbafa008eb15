#pragma once
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <functional>
#include <vector>

#include "CajaImporte.h"
#include "Decimal.h"
#include "Ventanas.h"

// The two fixed-asset annexes (movements behind casillas 317, 380, 381 and
// 382; accumulated depreciation behind 328 and 383) on one base: ten asset
// classes as rows, shown in the order 1, 2, 10, 3 to 9; the class names in a
// fixed frame at the left and the amount boxes in a wider frame that slides
// under it between two pages; the closing balance of each class and the
// casilla's total computed as the user types. "&Aceptar" writes the stored
// table and the casilla rows of the classes at once (no work table), and
// marks a return never saved; "&Importar" fills the boxes through the
// detail importer. The casilla served comes from sCasillaAnexo.
//
// Each annex gives its columns, titles, casilla rows and rules; this class
// runs what they share.
class AnexoActivo : public Ventana {
    Q_OBJECT
    Q_PROPERTY(QString sRuc MEMBER sRuc)
    Q_PROPERTY(int iAccion MEMBER iAccion)
    Q_PROPERTY(bool bHistorico MEMBER bHistorico)
    Q_PROPERTY(QString sCorrel MEMBER sCorrel)
    Q_PROPERTY(QString sTotal MEMBER sTotal)
public:
    // What a column is: its own input, a rate, a retirement (typed positive,
    // shown in parentheses, stored negative), a total the window works out.
    enum class Clase { Entrada, Tasa, Retiro, Derivada, Total };
    struct Columna {
        const char* caja;     // box array name ("TxtSaldoIni")
        const char* campo;    // stored column ("saldoini")
        Clase clase;
        int largoFoco;        // typing limit while the box has the focus
        const char* formatoFoco;
        int largoSinFoco;
        const char* formatoSinFoco;
        const char* formatoCarga;  // how a stored value is shown when loaded
        const char* formatoGuardado;
        int ancho;            // pixels
        const char* titulo = "";  // the column's caption, for the messages that name it
    };
    // A retirement is edited as the plain digits of its absolute value.
    static constexpr const char* kRetiroFoco = "##########0;##########0";
    // A heading over the columns: row 0 to 2, spanning columns from..to;
    // `indice` names it lblA131A(indice) when it is not -1.
    struct Titulo {
        const char* texto;
        int desde, hasta, fila;
        int indice = -1;
    };

    explicit AnexoActivo(QWidget* parent = nullptr);

    QString sRuc, sCorrel, sTotal;
    int iAccion = 0;
    bool bHistorico = false;
    int HelpContextID = 0;

    void Form_Load() override;

    // The boxes: column c, index k (1..10 a class, 0 the totals row when there is one).
    CajaImporte* Caja(int columna, int indice) const;
    CajaImporte* Caja(const char* arreglo, int indice) const;
    int Columnas() const { return static_cast<int>(columnas_.size()); }

    QGroupBox* Frame1;
    QGroupBox* Frame2;
    QScrollBar* HScroll1;
    QLabel* Label2;
    QLabel* Label3;
    QLabel* Label4;
    QLabel* Label1[2];
    CajaImporte* TxtTotalCas;
    QPushButton* cmdImportar;
    QPushButton* CmdGrabar;
    QPushButton* cmdCerrar;

    // The row arithmetic.
    virtual void CalcularTotal(int indice);
    void CalcularTotalCasilla();

    void CmdGrabar_Click();
    // Whether every amount "&Aceptar" stores, and the total it hands to the
    // casilla, fits an amount column; told, naming the first one that does
    // not, when one does not.
    bool ImportesCaben();
    void cmdCerrar_Click();
    void cmdImportar_Click();
    void HScroll1_Change();

    void reject() override;

protected:
    // Set by the annex's constructor, before Construye.
    std::vector<Columna> columnas_;
    std::vector<Titulo> titulos_;
    QString tabla_;         // FQVGMOV_IME or FQVGMOVDA_IME
    QString tipoImporta_;   // the detail importer's kind
    bool filaTotales_ = false;  // a row of column totals (index 0)
    bool totalSiempre_ = false; // sTotal follows the casilla total while editing
    QString formatoCasilla_;    // how a class's casilla row stores its closing balance
    const char* encabezadoClases_ = "";
    int indiceClase10_ = 13;    // lblA131A element of class 10's name
    QSize tamano_;

    void Construye();
    // The annex's own texts at load: titles and help id.
    virtual void Titulos() = 0;
    // The casilla row of a class for the casilla served.
    virtual int CasillaClase(int clase) const = 0;
    // The casilla rows "&Aceptar" deletes first.
    virtual QList<QPair<int, int>> RangosCasilla() const = 0;
    // A box of the annex changed (after the shared work of the Change).
    virtual void CambioCaja(int columna, int indice);
    // Enter in the last column of the first page goes to the second page,
    // and in the last input column of a class (1 to 8) to the next class on
    // the first page; false lets the standard rule (a Tab) run.
    bool EnterPagina(int columna, int indice);
    int finPrimeraPagina_ = -1;  // the column whose Enter turns the page
    int finClase_ = -1;          // the last input column of a class
    // The order in which Tab walks the controls.
    virtual QList<QWidget*> OrdenTab() const = 0;

    int ColumnaDe(const char* arreglo) const;
    QLabel* Etiqueta(int indice) const;
    bool Vacia(int columna, int indice) const;
    // A box read as an amount: separators dropped, parentheses negative.
    Decimal Valor(int columna, int indice) const;
    void FijaTexto(int columna, int indice, const QString& texto);
    void MuestraPagina(int pagina);
    QString sCasilla;  // sCasillaAnexo when the window loaded

private:
    void CargaFilas();
    void ModoEnviada();
    void Graba();
    void CreaCajas();
    int DigitosTotal(bool deClases) const;
    int AnchoPaginas(int marco, int segunda) const;
    void ConectaCaja(int columna, int indice);
    void Entra(int columna, int indice);
    void Tecla(int columna, int indice, int* tecla);
    void Cambio(int columna, int indice);
    QLineEdit* Celda(int columna, int indice) const;

    std::vector<std::vector<CajaImporte*>> cajas_;  // [columna][indice]
};
