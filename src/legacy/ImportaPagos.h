#pragma once
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

#include "Ventanas.h"

class ListaArchivos;
class ListaCarpetas;
class ListaUnidades;
class QGroupBox;
class QLabel;
class QProgressBar;
class QPushButton;
class QTemporaryDir;
namespace Importacion {
class LectorLineas;
}

// The two windows that import a file of monthly payments of the taxpayer in
// sRucActual into the monthly work table TMPACTA: FrmImportar (payments on
// account, rows of kind "4") and frmImportAnticipo (ITAN payments, kind "9",
// taken out of a zip archive). The user picks a drive and a folder; the
// window lists the taxpayer's file found there, and "&Aceptar" imports it.
//
// The transfer layer (KeyNombreArchivo ... Errores) is the same in both; it
// lives in TransferenciaPagos.cpp. An import is one transaction: the kind's
// rows are replaced by the file's, or, when anything fails or the user stops
// it, nothing changes. A line that holds no period, a period already
// loaded, a control character (a tab is none), a field longer than its
// column or an amount the assistants would not read as written
// (importacion/PagosMensuales.h: a whole figure or a blank) is left out, and
// told after the import; so is a month the casilla's assistant does not
// show, and an ITAN payment left blank, as the casilla's own importer
// refuses them. The amounts kept are stored in one form ("-0" as "0"), as
// that importer stores them; a month whose amounts are all blank is taken
// and gives no row. A file none of whose lines is taken replaces nothing:
// the months stay, and the window says so. Months whose total the casilla
// could not store are refused whole, as the assistant's "&Aceptar" refuses
// them. A damaged file is refused with its first bad line and what is wrong
// with it.
class ImportadorPagos : public Ventana {
    Q_OBJECT
public:
    // What differs between the twins.
    struct Variante {
        const char* titulo;
        const char* sufijo;        // of the archive name
        const char* tipo;          // tipo_asist of the rows
        int separadores;           // "|" on every line of the file
        std::vector<const char*> columnas;  // the columns fields 1, 2, ... fill
    };
    explicit ImportadorPagos(const Variante& v, QWidget* parent = nullptr);
    ~ImportadorPagos() override;

    // ---- the transfer layer ----
    // The archive name made for a RUC of 11 characters ("" for any other).
    QString KeyNombreArchivo(const QString& xRuc) const;
    bool ValParam(const QString& NumPar, const QString& Arg) const;
    // Every line up to the first blank one ends in "|" and holds NumPipes of them.
    bool CuentaPye(const QString& Nombre, int NumPipes) const;
    // Checks and loads the file RutArc followed by "1"; false (told) when it
    // is damaged or cannot be read, or when its rows could not be stored.
    bool Transferencia(const QString& RutArc);
    // The same for a file named whole.
    bool TransfiereArchivo(const QString& archivo);
    // The kind's rows replaced by the file's, in one transaction; false
    // (told, nothing changed) when a step failed.
    bool TraDatos(const QString& RutArc);
    // The lines the last load left out, each "Línea n: why", or for a
    // workbook "Fila r (periodo p): why", r the sheet's row.
    QStringList Omitidas() const { return omitidas_; }
    // Whether the last load took no line, and so kept the months it found.
    bool NingunaTomada() const { return ninguna_; }
    // The access-retry question of an engine error: 1 when the user cancels.
    quint8 Errores(const QString& ProcOrigen, int numero, const QString& mensaje) const;

    // ---- the window ----
    void Form_Load() override;
    void CmdGrabar_Click();
    void CmdCancelar_Click();
    bool Importando() const { return importando_; }
    // The program's own folder, where the lists start (tests and the demo
    // point it elsewhere before the window loads).
    static void FijaCarpetaPrograma(const QString& carpeta);
    static QString CarpetaPrograma();

    QGroupBox *Frame1, *Frame3;
    QLabel* Label1[6];  // 0, 3, 4 and 5
    ListaUnidades* DrvLst;
    ListaCarpetas* DirList;
    ListaArchivos* flListaFiles;
    QLabel* lblbar1;
    QProgressBar* pbar1;
    QPushButton *CmdGrabar, *CmdCancelar;

    void reject() override {}  // no close box: "&Salir" is the way out

protected:
    // The file list's pattern for the taxpayer.
    virtual QString Patron() const = 0;
    // Makes the chosen file ready to be read (unpacked, converted); the path
    // to load, or "" after telling why not.
    virtual QString Prepara(const QString& elegido) = 0;
    const Variante& variante() const { return v_; }
    // The sheet's row of each line (from 1) when Prepara read a workbook;
    // empty for a text file.
    QList<int> filasLibro_;
    // The sheet's column each field of those lines comes from (field k at
    // k-1), a blank for a field the sheet does not hold.
    QString columnasLibro_;
    // A private folder for what the accept unpacks or converts, removed
    // after the accept.
    QString CarpetaTemporal();
    void Avisa(const QString& texto, bool conTitulo = true);
    bool eventFilter(QObject* obj, QEvent* ev) override;

private:
    void ConstruyeControles();
    void CambiaUnidad(const QString& unidad);
    void CambiaCarpeta();
    void EligeArchivo();
    void Paso(int valor, const QString& texto);
    // The load of the lines a reader has checked (its second pass).
    bool CargaFilas(Importacion::LectorLineas& lector);
    // Whether the casilla of the months loaded can store their total; false
    // after telling which total, or why it could not be read.
    bool TotalCabe(int casilla);

    Variante v_;
    QStringList omitidas_;
    bool ninguna_ = false;
    bool importando_ = false;
    bool cancelado_ = false;
    std::unique_ptr<QTemporaryDir> temporal_;
};

// "Importar Pagos a Cuenta": a text file (or the workbook of the same name)
// of the payments on account, named form code, year, RUC and "128".
class FrmImportar : public ImportadorPagos {
    Q_OBJECT
public:
    explicit FrmImportar(QWidget* parent = nullptr);

protected:
    QString Patron() const override;
    QString Prepara(const QString& elegido) override;
};

// "Importar Pagos del ITAN": the taxpayer's archive of ITAN payments, whose
// one member is unpacked into a private folder and loaded.
class frmImportAnticipo : public ImportadorPagos {
    Q_OBJECT
public:
    explicit frmImportAnticipo(QWidget* parent = nullptr);

protected:
    QString Patron() const override;
    QString Prepara(const QString& elegido) override;
};
