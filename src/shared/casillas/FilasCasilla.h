#pragma once
#include <QMap>
#include <QString>

// The casilla rows of DET that the declaration window writes and reads
// itself, and the snapshot of the assistant casillas of 103 and 105.
namespace Casillas {

// Writes one casilla of the return as its DET row (a new row or an update of
// the existing one) with its kind and control number; false, writing nothing,
// when the value counts as empty.
bool GrabaCasilla(const QString& casilla, const QString& valor, const QString& ruc, const QString& periodo);
// The stored amount of a casilla of the return, 0 when it has no row.
double ObtengoCasilla(const QString& casilla, const QString& ruc);

// Snapshot of the DET rows of the assistants that write DET at once: the
// additions (103), the deductions (105) and the balance in favour (202-204).
extern QMap<int, QString> aCasillas103;
extern QMap<int, QString> aCasillas105;
extern QMap<int, QString> aCasillas127;
bool EnConjunto103(int n);
bool EnConjunto105(int n);
bool EnConjunto127(int n);
void ObtengoCas103(const QString& ruc);
void ObtengoCas105(const QString& ruc);
void ObtengoCas127(const QString& ruc);
// Puts the snapshots back: whatever the assistants stored since is undone.
void CuadroCasilla103105(const QString& ruc);
// Empty when |first| is the sum of |second| and |third|; otherwise the message.
QString ComparaCasAsis(const QString& primero, const QString& segundo, const QString& tercero);

}  // namespace Casillas
