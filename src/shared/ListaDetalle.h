#pragma once
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <functional>
#include <utility>
#include <vector>

#include "ColumnasGrilla.h"
#include "Llenado.h"
#include "Mensajes.h"

class Grilla;
class QAbstractButton;
class QWidget;

// The detail list: a read-only grid over the rows of one work table of the
// open return, with the button array Nuevo / Modificar / Eliminar (and, where
// a list has them, Importar and other buttons). Every grid section of the
// declaration window and every casilla list window runs this one protocol;
// each gives a DefListaDetalle (configuration as data) and, where it differs,
// a hook.
//
// Use:
//     DefListaDetalle d;
//     d.tabla = "TMPFQVGREGALIAS";
//     d.origen = "SELECT * FROM TMPFQVGREGALIAS";
//     d.columnas = {{"fec_contrato", "Fecha de Contrato", "dd/mm/yyyy"}, ...};
//     d.columnaSeleccion = "tip_doc_d";
//     d.dialogo = "frmDetalleRegalias";
//     d.columnasDatos = {"tip_documento", "num_documento", "fec_contrato"};
//     d.pregunta = "Desea eliminar los datos de la regalía ?";
//     d.borrados = {Borrado::Por("TMPFQVGREGALIAS", {"tip_documento", "num_documento", "fec_contrato"})};
//     auto* l = new ListaDetalle(d, ventana, grdRegalias, {cmdRegalias0, cmdRegalias1, cmdRegalias2});
//     l->Enlaza();     // binds the grid (the window's load does it once)
//
// The window passed as `ventana` supplies the caption that titles questions
// and its Qt properties "sRuc", "bHistorico" and "sCorrel" (FijaRuc and the
// other setters replace them where a window reads them elsewhere).
//
// The protocol of a click:
//  - Nuevo: `antes` may stop it; the entry dialog opens through AbreDetalle
//    with accionNuevo and the empty keys (`datos`), then the grid is re-read,
//    the first row current, the total recomputed, then `despues`.
//  - Modificar: no rows -> the sinFilasModificar notice (an empty text shows
//    nothing and ends the click), then the same refresh and `despues`; the
//    selection column of the current row empty -> the seleccionModificar
//    notice and the click ends; otherwise the dialog opens with
//    accionModificar and the row's keys, and after the refresh the row that
//    was current is current again when recuerdaPosicion is set (the first
//    row otherwise).
//  - Eliminar: no rows and a sinFilasEliminar notice -> that notice, the
//    refresh and `despues`; the selection column empty -> seleccionEliminar;
//    then the question (Yes/No, the window's caption); any answer but Yes
//    ends the click with the grid as it was (the first row current with
//    primeraTrasNo). Yes runs every statement of `borrados` in one
//    transaction; a failure is reported as EjecutaSQL reports it and nothing
//    is deleted. Then the refresh and `despues` (Borro() tells whether rows
//    went).
//  - Importar: the importer opens with accionNuevo and `datosImportar`, then
//    the refresh and `despues`.
//  - Any other index goes to `otraAccion`.
// A sent copy (bHistorico, or SoloLectura()) disables every button of the
// array and makes the double-click inert.
struct AvisoLista {
    QString texto;                        // "" : nothing is shown
    QString titulo = QStringLiteral("Error");  // "" : the window's caption
    int icono = Msg::Critico;
};

// One delete statement of Eliminar: the rows of `tabla` of the open return
// (declaration key) whose columns equal the current row's values.
struct Borrado {
    QString tabla;
    std::vector<std::pair<QString, QString>> claves;  // (column of tabla, column of the grid's row)
    QString condicion;                                // further constant SQL ("ind_tipo_oper = 2"), "" none
    // The same column names on both sides.
    static Borrado Por(const QString& tabla, const QStringList& columnas, const QString& condicion = QString());
};

struct DefListaDetalle {
    // The rows: `origen` is a constant SELECT without WHERE (it may add
    // computed columns); the selection is the declaration key of the open
    // return (conClave) and `condicion`, a constant SQL condition whose "?"
    // take `valores()` in order.
    QString tabla;
    QString origen;
    bool conClave = true;
    QString condicion;
    std::function<QVariantList()> valores;
    QString orden;  // ORDER BY text, "" none

    std::vector<ColumnaGrilla> columnas;  // what the grid shows ({} shows every column)
    std::vector<std::pair<QString, std::function<ListaValores()>>> listas;  // value lists, filled by Enlaza
    QString columnaSeleccion;  // empty in the current row: no row is chosen

    // Button indexes (-1 when the array has no such button).
    int iNuevo = 0, iModificar = 1, iEliminar = 2, iImportar = -1;

    // The entry dialog and what it receives.
    QString dialogo;
    int accionNuevo = 1, accionModificar = 2;
    QVariantList fijos;          // leading elements of vDatos, for both actions
    QStringList columnasDatos;   // the row's keys for Modificar (dates as dd/mm/yyyy); Nuevo gives as many ""
    std::function<QVariantList(bool nuevo)> datos;  // replaces the two above
    std::function<QString(bool nuevo)> correl;      // sCorrel given to AbreDetalle (default: the window's)
    std::function<QString()> valor;                 // the protocol's general text argument ("" by default)
    QString importador;
    std::function<QVariantList()> datosImportar;

    AvisoLista sinFilasModificar, seleccionModificar, sinFilasEliminar;
    AvisoLista seleccionEliminar{QStringLiteral("Tiene que seleccionar registro a eliminar.")};
    QString pregunta;
    int iconoPregunta = Msg::Pregunta;
    bool siPorDefecto = false;
    bool primeraTrasNo = false;  // a No answer makes the first row current
    std::vector<Borrado> borrados;

    bool recuerdaPosicion = false;  // Modificar ends on the row it changed
    bool dobleClicModifica = false;

    // The total: the sum of the numeric values of a column over the
    // selection, shown with the picture; "" when there are no rows.
    QString columnaTotal;
    QString formatoTotal = QStringLiteral("###,###,###,##0");
};

class ListaDetalle : public QObject {
    Q_OBJECT
public:
    enum class Accion { Nuevo, Modificar, Eliminar, Importar };

    ListaDetalle(DefListaDetalle def, QWidget* ventana, Grilla* grilla, QList<QAbstractButton*> botones);

    const DefListaDetalle& Definicion() const { return def_; }
    Grilla* Rejilla() const { return grilla_; }
    QAbstractButton* Boton(int indice) const;
    const QList<QAbstractButton*>& Botones() const { return botones_; }

    // Binds the grid (first time) and fills its value lists; until then the
    // list is not bound and Filas() is 0.
    void Enlaza();
    bool Enlazada() const { return enlazada_; }
    // Re-reads the rows; `fila` becomes current when it exists (else the
    // first); the total is recomputed.
    void Refresca(int fila = 0);
    int Filas() const;
    int FilaActual() const;
    // The current row's stored value of a column (invalid without a row).
    QVariant Valor(const QString& columna) const;
    QString Texto(const QString& columna) const;  // stored value as text

    // The total as a number text ("" without rows) and as shown.
    QString Total() const { return total_; }
    QString TotalMostrado() const;
    void CalculaTotal();
    // Where the total is shown (a QLabel or a QLineEdit); none by default.
    void FijaCajaTotal(QWidget* caja) { cajaTotal_ = caja; }

    // The button array's Click handler.
    void Click(int indice);
    // Whether the last Eliminar deleted the row (false after a notice, a No or a failure).
    bool Borro() const { return borro_; }
    // A sent copy: every button off, double-click inert.
    void SoloLectura();
    bool EsSoloLectura() const;

    // Where the window keeps its members, when not in its Qt properties.
    std::function<QString()> ruc;
    std::function<bool()> historico;
    std::function<QString()> correlVentana;

    // Hooks of the windows that differ.
    std::function<bool(Accion)> antes;        // false: the click does nothing
    std::function<void(Accion)> despues;      // after the refresh of a finished action
    std::function<void(int)> otraAccion;      // buttons beyond the standard ones
    std::function<void()> alCambiarFila;      // the user moved to another row
    std::function<void()> alDobleClic;        // replaces the double-click rule

    QString Titulo() const;  // the window's caption
    QString Ruc() const;

private:
    QString Seleccion(QVariantList& v) const;
    void Nuevo();
    void Modificar();
    void Eliminar();
    void Importar();
    void AbreDialogo(bool nuevo);
    QVariantList Datos(bool nuevo) const;
    bool Avisa(const AvisoLista& a) const;
    bool FilaElegida() const;

    DefListaDetalle def_;
    QPointer<QWidget> ventana_;
    Grilla* grilla_;
    QList<QAbstractButton*> botones_;
    QPointer<QWidget> cajaTotal_;
    bool enlazada_ = false;
    bool refrescando_ = false;
    bool soloLectura_ = false;
    bool borro_ = false;
    QString total_;
};
