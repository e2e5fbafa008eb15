#pragma once
#include <QDate>
#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

#include "Decimal.h"
#include "TextoWin.h"
#include "VistaValidacion.h"

// Message of the check that failed last, and whether a collect-all run wrote
// a line ("Validar" reads it to decide whether to show the consistency list).
extern QString sMensajeValida;
extern int iErrorValida;

namespace Validacion {
// A masked date box text "dd/mm/yyyy" that is complete and lies within the year
// (the day is not judged on its own).
bool ValidaPer_Ann(const QString& texto, const QString& anio);
// The same from 01/01/1850 to today; today is given by the caller.
bool ValidaPer(const QString& texto, const QDate& hoy = QDate::currentDate());
// Rows of a data control of the window over the open return's work tables.
int FilasListaTrabajo(const QString& lista, const QString& ruc);
// Count of mining concessions: kind "1" without agreement, any other with one.
int CuentaMineras(const QString& tipo);
// Casilla 711 of the vehicle assistant against the vehicle register.
bool cntVehVal(const QString& ruc);
// "" when X is "" or "0" or |Y| + |Z| = |X|; otherwise the mismatch.
QString ComparaCasAsis(const QString& x, const QString& y, const QString& z);
// Box amount: the number shown, separators and parentheses understood, whole units.
Decimal Monto(const QString& texto);
// The warnings of the trial-balance cross-checks as one text, in check order
// given; a text too long for one box shows its first part and returns the rest.
QString CombinaAvisos(const QStringList& frases, const QStringList& detalles);
// A number with its sign position: one blank before a number that is not negative.
QString ConSigno(const Decimal& v);
}  // namespace Validacion

// The whole-return check of the declaration window and the checks beside it.
// Call ValidaDeclaracion("2") from the save (stops at the first failure, writes
// nothing) and ValidaDeclaracion("0") from "Validar" (writes each failure as a
// line of "Mens.txt" in the sSysPath folder and leaves that path in sArchivoSalida).
class ValidacionDeclaracion {
public:
    explicit ValidacionDeclaracion(VistaValidacion& vista) : v(vista) {}

    bool ValidaDeclaracion(const QString& modo);
    // Mode "2": true (the caller stops). Otherwise writes sMensajeValida as a line.
    bool DatoMal(const QString& modo);
    // Checks run when the user leaves the identification tab.
    bool ValidaContForm1();
    // Warnings of the trial balance against the casillas ("" when all agree).
    QString CalculaSaldos();

    // One check of a section: when `falla` holds, `mensaje` is reported.
    struct Chequeo {
        std::function<bool()> falla;
        QString mensaje;
    };

private:
    VistaValidacion& v;
    QString modo_;
    TextoWin::ArchivoTexto canal_;  // iCanalMensajes

    // Reports a failure; true when the run must end (mode "2").
    bool Mal(const QString& mensaje);
    // Runs the checks in order; true when the run must end.
    bool Corre(const std::vector<Chequeo>& chequeos);

    bool AperturaFalla();
    QString RucValidacion() const;
    bool AmbitoRenta() const;
    bool AmbitoITF() const;
    // A rectification of the ITF alone: its save stores none of the income
    // tax's answers and figures.
    bool SoloITF() const;
    bool Sel(const QString& c) const { return v.Seleccionado(c); }
    bool SinRespuesta(const QString& nombre, int a = 0, int b = 1) const;
    bool Vacia(int n) const { return v.Casilla(n).trimmed().isEmpty(); }
    Decimal Monto(int n) const { return Validacion::Monto(v.Casilla(n)); }
    // The donations' total comes from their detail only: empty, or the "(0)"
    // an empty box shows once left, there is no detail.
    bool SinDetalleDonaciones() const { return v.CasillaHabilitada(227) && (Vacia(227) || Monto(227).EsCero()); }

    // Sections in the order of the run.
    bool DatosGenerales();        // MYPE limit, accountant's contact, rectification
    bool Exoneraciones();         // casillas 461/475/476 .. tax benefits
    bool Contratos();
    bool MineriaHidrocarburos();
    bool ReorganizacionItan();
    bool DomicilioAmazonia();
    bool BalanceComprobacion();
    bool CompensacionPerdidas();
    bool EstadosFinancieros();
    bool DetalleBajoTresUIT() const;
    bool DeudaComplementaria();
    bool SociosVehiculos();
    bool ItfDeudaContador();
    bool BloqueFinal();
};
