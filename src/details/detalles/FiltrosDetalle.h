#pragma once
#include <QString>
#include <functional>
#include <utility>
#include <vector>

class CajaImporte;
class QGroupBox;
class QWidget;

// Pieces the casilla-detail entry dialogs share beyond the register frame.
namespace FiltrosDetalle {

// Names and descriptions: upper case, then the utility object's letter filter
// with its option (names only, or descriptions too).
int LetraMayuscula(int tecla, bool soloNombre);
// Report and registration numbers: upper case, the hyphen, letters and digits.
int Informe(int tecla);

// An amount typed in a box that may show thousands separators, as the plain
// digits it is stored as ("1,500" and "001500" give "1500"; blanks give "").
QString Plano(const QString& texto);

// A further frame of captioned rows (label, control; a null control makes the
// label span the row, an empty label the control), for dialogs with more
// than one frame.
QGroupBox* Marco(QWidget* padre, const QString& nombre, const QString& titulo,
                 const std::vector<std::pair<QString, QWidget*>>& filas);

// Runs the statements of one user action in one transaction; a failure is
// reported as EjecutaSQL reports it, nothing stays written, and false comes back.
bool EnTransaccion(const std::function<void()>& trabajo);

}  // namespace FiltrosDetalle
