#pragma once
#include <QDateTime>
#include <QString>
#include <QStringList>

class BaseDatos;

// Sending a stored return: the host copies its rows into the history tables
// under a new copy number (correl) and stamps the copy with its date and a
// control value. The administration's answer is an order number; the module
// later registers it against that control value.
namespace Anfitrion {

struct ResultadoEnvio {
    QString correl;       // "001", "002", ...
    QString control;      // HCAB.CONTROL, eight digits
    QString fechaEnvio;   // HCAB.FEC_ENV, ISO date and time
    QString numeroOrden;  // the order number the stand-in administration assigns
    QStringList tablas;   // history tables written, in order
};

// Copies the stored return of ruc (form "0QVZ", year "2019") into HCAB, HDET,
// HACTA and the history copies of the detail tables listed in envio_t, all in
// one transaction. False with the reason in *error: no stored return, one
// stored with inconsistencies, or an engine error (then nothing at all has
// been copied).
bool EnviaDeclaracion(BaseDatos& base, const QString& ruc, const QDateTime& ahora, ResultadoEnvio* resultado,
                      QString* error);

// The reason a return stored with inconsistencies (estado 9) is not sent.
QString TextoInconsistente(const QString& ruc);

// Next copy number of a return: max + 1 over its HCAB rows, three digits.
QString SiguienteCorrel(BaseDatos& base, const QString& ruc);

// The control value of a sent copy: eight digits from a running hash
// (h = h * 31 + digit, modulo 99,999,989) over the digits of the RUC, the
// copy number and the send date and time, in that order.
QString ControlEnvio(const QString& ruc, const QString& correl, const QString& fechaEnvio);

// The order number that stands for the administration's answer to a copy:
// the module's order-number rule (Utilitarios::GeneraNumeroOrden: a body and
// its modulus-11 digit over the control and the body) applied to the seven-
// digit body 1,000,000 + (control * 7,919 + 104,729) modulo 9,000,000. Eight
// digits, so it fits the command line's order-number field, never starting
// with 0, so it reads back the same from the numeric NORDEN column.
QString NumeroOrdenAsignado(const QString& control);

}  // namespace Anfitrion
