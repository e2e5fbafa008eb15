#include "LineasBalance.h"

#include <QSqlQuery>

#include "AritmeticaBalance.h"
#include "Ejecucion.h"
#include "balance/BalanceComprobacion.h"

namespace Balance {

namespace {

enum Columna {
    SaldoIniD, SaldoIniH, MovD, MovH, SumaD, SumaH, Deudor, Acreedor,
    TranD, TranH, BalA, BalP, ResP, ResG, NiifD, NiifH
};

// Fields of a line (0-based): the account, then the entered amounts.
enum Campo { Cuenta, FSaldoIniD, FSaldoIniH, FMovD, FMovH, FTranD, FTranH, FNiifD, FNiifH };

struct Error {
    const char* codigo;
    const char* mensaje;
};
constexpr Error kErrores[] = {
    {"0876", "El codigo de cuenta no es válido"},
    {"0881", "No se ingresa sumas del mayor para esta cuenta"},
    {"0885", "Los valores ingresados deben ser numéricos"},
    {"0983", "Los valores ingresados deben ser positivos"},
    {"0980", "Se debe ingresar números enteros sin decimales"},
    {"0984", "El ingreso de los valores deben tener como máximo trece(13) números enteros"},
    {"0981", "Solo considere las cuentas con información"},
};

}  // namespace

QString MensajeCodigo(const QString& codigo) {
    for (const Error& e : kErrores)
        if (codigo == QLatin1String(e.codigo)) return QString::fromUtf8(e.mensaje);
    return QString();
}

QString ReglaMonto(const QString& campo) {
    if (campo.isEmpty()) return QString();
    bool punto = false;
    bool otro = false;
    for (const QChar ch : campo) {
        if (ch == u'.')
            punto = true;
        else if (ch < u'0' || ch > u'9')
            otro = true;
    }
    if (punto) return QStringLiteral("0980");
    if (campo.size() > 13) return QStringLiteral("0984");
    if (otro && LeeMonto(campo) < Decimal(0)) return QStringLiteral("0983");
    if (otro) return QStringLiteral("0885");
    return QString();
}

LineasBalance::LineasBalance(const QString& plan) : plan_(plan), tipos_(TiposCuenta(plan)) {}

QString LineasBalance::Falla(const Importacion::Campos& c) const {
    const auto t = tipos_.constFind(c[Cuenta]);
    if (c[Cuenta].isEmpty() || t == tipos_.constEnd()) return QStringLiteral("0876");
    const bool resultados = *t == QLatin1String("2");
    for (int k = FSaldoIniD; k <= FNiifH; ++k) {
        if (k == FSaldoIniH) {
            bool vacios = true;
            for (int j = FMovD; j <= FNiifH; ++j) vacios = vacios && c[j].isEmpty();
            if (vacios) return QStringLiteral("0981");
        }
        if (resultados && (k == FSaldoIniD || k == FSaldoIniH)) {
            if (!c[k].isEmpty()) return QStringLiteral("0881");
            continue;
        }
        const QString r = ReglaMonto(c[k]);
        if (!r.isEmpty()) return r;
    }
    return QString();
}

bool LineasBalance::ValidaLinea(Importacion::Campos& c, bool& bNuevo, int&, Importacion::Informe& informe) {
    bNuevo = true;
    for (int k = 0; k < kCamposBalance; ++k) c[k] = c[k].toUpper();
    Importacion::QuitaSeparadoresMiles(
        c, {FSaldoIniD, FSaldoIniH, FMovD, FMovH, FTranD, FTranH, FNiifD, FNiifH});
    codigo_ = Falla(c);
    if (codigo_.isEmpty()) return true;
    informe.InsertaLineaRep(c[Cuenta] + QString(6, u' ') + MensajeCodigo(codigo_));
    return false;
}

void LineasBalance::GrabaLinea(const Importacion::Campos& c) {
    const QString tipo = tipos_.value(c[Cuenta]);
    if (tipo != QLatin1String("1") && tipo != QLatin1String("2")) return;
    std::array<QVariant, 16> f{};
    f[MovD] = c[FMovD];
    f[MovH] = c[FMovH];
    f[TranD] = c[FTranD];
    f[TranH] = c[FTranH];
    f[NiifD] = c[FNiifD];
    f[NiifH] = c[FNiifH];
    const Par suma = CalcularSumaMayor(tipo, c[FSaldoIniD], c[FSaldoIniH], c[FMovD], c[FMovH]);
    const SaldoCuenta s =
        CalcularSaldoCuenta(tipo, suma.debe, suma.haber, c[FTranD], c[FTranH], c[FNiifD], c[FNiifH]);
    f[Deudor] = TextoMonto(s.deudor);
    f[Acreedor] = TextoMonto(s.acreedor);
    if (tipo == QLatin1String("1")) {
        f[SaldoIniD] = c[FSaldoIniD];
        f[SaldoIniH] = c[FSaldoIniH];
        f[SumaD] = TextoMonto(suma.debe);
        f[SumaH] = TextoMonto(suma.haber);
        f[BalA] = TextoMonto(s.debe);
        f[BalP] = TextoMonto(s.haber);
    } else {
        // A result account's ledger sums are its movements as written.
        f[SumaD] = c[FMovD];
        f[SumaH] = c[FMovH];
        f[ResP] = TextoMonto(s.debe);
        f[ResG] = TextoMonto(s.haber);
    }
    filas_.insert(c[Cuenta], f);
}

void LineasBalance::Escribe() {
    LlenaCuentas(plan_, true);
    if (filas_.isEmpty()) return;
    QHash<QString, qlonglong> filaDe;
    QSqlQuery q = ConsultaOFalla(QStringLiteral("SELECT rowid, codigo FROM TMPFQVUBALANCE"));
    while (q.next()) filaDe.insert(q.value(1).toString().toUpper(), q.value(0).toLongLong());
    QStringList asignaciones;
    for (const QString& c : Montos()) asignaciones << c + QStringLiteral(" = ?");
    Importacion::Sentencia actualiza(QStringLiteral("UPDATE TMPFQVUBALANCE SET ") +
                                     asignaciones.join(QStringLiteral(", ")) + QStringLiteral(" WHERE rowid = ?"));
    for (auto it = filas_.cbegin(); it != filas_.cend(); ++it) {
        const auto fila = filaDe.constFind(it.key());
        if (fila == filaDe.constEnd()) continue;
        QVariantList v(it->cbegin(), it->cend());
        v << *fila;
        actualiza.Ejecuta(v);
    }
}

}  // namespace Balance
