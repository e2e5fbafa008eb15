#pragma once
#include <QList>
#include <QSqlRecord>
#include <QString>
#include <QVariantList>

#include "Base.h"
#include "VentanaGrabacion.h"

class VistaValidacion;

// Saving a return from the declaration window. One save is one transaction:
// a database error anywhere rolls every step back and is shown; the success
// message then never appears.
namespace Grabacion {

// Raised by the steps of a save when a statement fails.
struct Fallo {
    ErrorSQL error;
};
// Runs one statement of a save; a failure raises Fallo.
void Ejecuta(const QString& sql, const QVariantList& valores = {});
QSqlQuery Consulta(const QString& sql, const QVariantList& valores = {});
// Recomputes the control number of one row (by rowid) from what it holds.
// A copy of a record whose every field can be set.
QSqlRecord Editable(const QSqlRecord& r);
void RecalculaControl(const QString& tabla, qlonglong id, int n);

// Casillas whose value is stored as typed, not as a whole amount.
bool ValorTalCual(const QString& casilla);

// The one writer of the casilla rows the window writes. False (nothing
// written) for an empty value.
bool GrabaCasilla(const QString& casilla, const QString& valor, const QString& ruc, const QString& periodo);
void GrabaVersionCasilla(const QString& formulario, const QString& ruc, const QString& periodo);

// The whole-return check the save and "Validar" run, over the window's view
// (which must outlive v).
void UsaValidacion(VentanaGrabacion& v, VistaValidacion& vista);

// "Grabar". Returns true when the return was stored (or the order number of
// a sent copy registered); false when a check stopped it or an error rolled
// it back.
bool Grabar(VentanaGrabacion& v);
// "Validar".
void Validar(VentanaGrabacion& v);
// "Salir" and the close box. Returns whether the window is to close.
bool Salir(VentanaGrabacion& v);

// Steps, public for their callers and tests.
bool ChequeosGrabacion(VentanaGrabacion& v);
void LimpiaSecciones(VentanaGrabacion& v, const QString& ruc);
// Whether a save blanks the income-tax casillas (113 among them): a return not
// subject to the tax, or one whose sector annexes replace the income-tax tab.
bool SinRentaOrdinaria(const VentanaGrabacion& v);
// The boxes that the save empties for the pages those answers close (the
// income-tax page, the credits page), so the live window can hold them empty.
QList<int> CajasVaciadas(bool renta, bool creditos, bool inafecto, bool mineria, bool hidrocarburos);
void LimpiaMineriaFinal(VentanaGrabacion& v);
void GrabaCabecera(VentanaGrabacion& v);
// The debt to pay the header stores: 180 + 181 as digits, "" when both
// boxes are empty.
QString SaldoDeuda(const VentanaGrabacion& v);
void GrabaCasillas(VentanaGrabacion& v);
void GrabaMensuales(VentanaGrabacion& v, const QString& ruc);
// Casilla 284, which the save writes: the compensations under law 28843 of
// casilla 128's months.
qint64 CompensadoLey28843();
// Whether every amount the save stores fits its column (boxes, those kept as
// they stand among them, the amounts of the assistants' groups, casilla 284,
// the debt of the header); when one does not, the user is told which, its
// box gets the focus, and nothing is written. "Grabar" asks before it
// begins and again once the sections ruled out are blank.
bool ImportesCaben(VentanaGrabacion& v);
void GrabaTablasDetalle(VentanaGrabacion& v, const QString& ruc);
void GrabaTablasAnexas(VentanaGrabacion& v, const QString& ruc);
void BorraAnexosDeclaracion(const QString& ruc);
void MensajeOrdenPago(const VentanaGrabacion& v);
void MensajeVehiculos704(const VentanaGrabacion& v);
// Column-by-position copy of a work table into its stored table (the nine
// positional families) when the window gives no copy routine of its own.
void CopiaPosicional(const QString& tabla, const QString& ruc);

// Whether the casilla rows of a save store box n: a rectification stores the
// boxes of the concepts it ticks, a return with the question unanswered none.
bool CajaGrabada(const VentanaGrabacion& v, int n);
// The ITF's boxes: what a rectification of the income tax alone does not store.
const QList<int>& CasillasItf();

// Whether the assistant detail a box's matrix group writes holds a figure:
// a box that stored "0" with it had that zero entered, the zero a save
// writes for a blank box comes without it.
bool GrupoConCifras(int caja);
// Empties what the assistants of a box worked out into the hidden matrices.
void VaciaGrupos(int caja);

// The condition text of a set of casillas, built from numbers only.
QString CondicionCasillas(const QList<int>& casillas);

}  // namespace Grabacion
