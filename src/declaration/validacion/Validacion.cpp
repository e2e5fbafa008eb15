#include "Validacion.h"

#include "Base.h"
#include "Globales.h"
#include "Mensajes.h"
#include "casillas/ModeloCasillas.h"
#include "Vb.h"

QString sMensajeValida;
int iErrorValida = 0;

namespace Validacion {

Decimal Monto(const QString& texto) { return Casillas::Lee(texto); }

QString ConSigno(const Decimal& v) { return v.EsNegativo() ? v.Texto() : QStringLiteral(" ") + v.Texto(); }

QString ComparaCasAsis(const QString& x, const QString& y, const QString& z) {
    if (x.isEmpty() || x == QLatin1String("0")) return {};
    const Decimal ax = Monto(x).Abs(), ay = Monto(y).Abs(), az = Monto(z).Abs();
    if (ay + az == ax) return {};
    Eventos::DejaPasar();
    return QStringLiteral("%1 <> %2 + %3").arg(ax.Texto(), ay.Texto(), az.Texto());
}

namespace {
const char* const kClave = " WHERE tip_doc_d=6 AND doc_id_d=? AND periodo=? AND formulario=?";

struct Lista {
    const char* nombre;
    const char* tabla;
    const char* condicion;  // constant text appended to the key
    bool conClave;
};
// Record sources of the window's data controls over the work tables.
const Lista kListas[] = {
    {"dtaColabEmpresarial", "TMPFQVUCOLCAB", "", true},
    {"dtaHidrocarburos", "TMPFQVJHIDROCAR", "", false},
    {"dtaMermas", "TMPFQVGMERMAS", "", true},
    {"dtaDesmedros", "TMPFQVGDESMEDROS", "", true},
    {"dtaRegalias", "TMPFQVGREGALIAS", "", true},
    {"dtaDesuso", "TMPFQVKDESUSO", "", true},
    {"dtaPerdidasExtraord", "TMPFQVGPEREXTRA", "", true},
    {"dtaAlquileres", "TMPFQVUALQUILER", "", true},
    {"dtaInternacional", "TMPFQVXIDERTA", "", true},
    {"dtaAdministradorOper", "TMPFQVKOPERFIN", " AND ind_tipo_oper=2", true},
    {"dtaOperAdministradas", "TMPFQVKOPERFIN", " AND ind_tipo_oper=1", true},
    {"dtaDirecto", "TMPFQVWGASINV", " AND ind_beneficio=1", true},
    {"dtaIndirecto", "TMPFQVWGASINV", " AND ind_beneficio=2", true},
    {"dtaSocios", "TMPFQVGSOCIOS", "", true},
};

QVariantList Clave(const QString& ruc) { return {ruc, sEjercicio, sCodFormulario}; }
}  // namespace

int FilasListaTrabajo(const QString& lista, const QString& ruc) {
    for (const Lista& l : kListas) {
        if (lista != QLatin1String(l.nombre)) continue;
        QString sql = QStringLiteral("SELECT count(*) FROM ") + QLatin1String(l.tabla);
        if (!l.conClave) return dbBase.Valor(sql).toInt();
        sql += QLatin1String(kClave) + QLatin1String(l.condicion);
        return dbBase.Valor(sql, Clave(ruc.trimmed())).toInt();
    }
    return 0;
}

int CuentaMineras(const QString& tipo) {
    // The work table holds the open return only: no declaration key.
    const QString sql = tipo == QLatin1String("1")
                            ? QStringLiteral("Select count(*) as total from TMPFQVRMINERIA where nro_anexo=0")
                            : QStringLiteral("Select count(*) as total from TMPFQVRMINERIA where nro_anexo<>0");
    return static_cast<short>(dbBase.Valor(sql).toInt());
}

bool cntVehVal(const QString& ruc) {
    const QVariantList k = Clave(ruc);
    const QVariant c711 = dbBase.Valor(QStringLiteral("SELECT i_valor FROM TMPFQVWDET") + QLatin1String(kClave) +
                                           QStringLiteral(" AND casilla='711'"),
                                       k);
    const Decimal casilla = Vb::ValDec(Vb::Texto(c711));
    const long long filas =
        dbBase.Valor(QStringLiteral("SELECT count(*) FROM TMPFQVWvehic") + QLatin1String(kClave), k).toLongLong();
    const long long sustituidos = dbBase.Valor(QStringLiteral("SELECT count(*) FROM TMPFQVWvehic") +
                                                   QLatin1String(kClave) + QStringLiteral(" AND ind_sustitucion='1'"),
                                               k).toLongLong();
    return casilla == Decimal(filas + sustituidos);
}

}  // namespace Validacion

// ---- the frame of the run ----

bool ValidacionDeclaracion::DatoMal(const QString& modo) {
    if (modo == QLatin1String("2")) return true;
    canal_.EscribeLinea(sMensajeValida);
    iErrorValida = 1;
    return false;
}

bool ValidacionDeclaracion::Mal(const QString& mensaje) {
    sMensajeValida = mensaje;
    return DatoMal(modo_);
}

bool ValidacionDeclaracion::Corre(const std::vector<Chequeo>& chequeos) {
    for (const Chequeo& c : chequeos)
        if (c.falla() && Mal(c.mensaje)) return true;
    return false;
}

QString ValidacionDeclaracion::RucValidacion() const {
    const QString fuente = v.iAccion() != 0 ? v.Texto(QStringLiteral("TxtNumRuc")) : v.Texto(QStringLiteral("CmbRuc"));
    return fuente.left(11).trimmed();
}

bool ValidacionDeclaracion::AmbitoRenta() const {
    return Sel(QStringLiteral("OptRectifica(0)")) ||
           (Sel(QStringLiteral("OptRectifica(1)")) && v.Marca(QStringLiteral("ChkRenta")) == 1);
}

bool ValidacionDeclaracion::AmbitoITF() const {
    return Sel(QStringLiteral("OptRectifica(0)")) ||
           (Sel(QStringLiteral("OptRectifica(1)")) && v.Marca(QStringLiteral("ChkITF")) == 1);
}

bool ValidacionDeclaracion::SoloITF() const {
    return Sel(QStringLiteral("OptRectifica(1)")) && v.Marca(QStringLiteral("ChkITF")) == 1 &&
           v.Marca(QStringLiteral("ChkRenta")) != 1;
}

bool ValidacionDeclaracion::SinRespuesta(const QString& nombre, int a, int b) const {
    return !Sel(QStringLiteral("%1(%2)").arg(nombre).arg(a)) && !Sel(QStringLiteral("%1(%2)").arg(nombre).arg(b));
}

bool ValidacionDeclaracion::AperturaFalla() {
    if (v.iAccion() != 0) return false;
    struct Apertura {
        const char* combo;
        int largo;
        const char* mensaje;
    };
    static const Apertura kApertura[] = {
        {"CmbRuc", 11, "Debe seleccionar un Contribuyente."},
        {"CmbEjercicio", 4, "Debe seleccionar el ejercicio."},
    };
    for (const Apertura& a : kApertura) {
        if (!v.Texto(QLatin1String(a.combo)).left(a.largo).trimmed().isEmpty()) continue;
        v.MuestraPestana(QStringLiteral("SSTab1"), 0);
        Mensajes::Muestra(QString::fromUtf8(a.mensaje), Msg::Critico, v.Caption());
        v.Foco(QLatin1String(a.combo));
        return true;
    }
    return false;
}

bool ValidacionDeclaracion::ValidaDeclaracion(const QString& modo) {
    modo_ = modo;
    iErrorValida = 0;
    canal_.Cierra();
    const bool recoge = modo != QLatin1String("2");
    if (recoge) {
        sArchivoSalida = ConSeparador(sSysPath) + QStringLiteral("Mens.txt");
        // Without its file "Validar" would show a stale or empty list as if the
        // return were clean: say so and stop.
        if (!canal_.Abre(sArchivoSalida)) {
            Mensajes::Muestra(QStringLiteral("No se puede crear el archivo ") + sArchivoSalida + u'\n' + canal_.Fallo().Mensaje(),
                              Msg::Critico, v.Caption());
            return false;
        }
    }
    if (AperturaFalla()) {
        canal_.Cierra();
        return false;
    }
    // Each group evaluates its scope afresh: a section may change the window.
    const bool fin = DatosGenerales() || (AmbitoRenta() && (Exoneraciones() || MineriaHidrocarburos() || ReorganizacionItan())) ||
                     (AmbitoRenta() && (DomicilioAmazonia() || BalanceComprobacion())) ||
                     (AmbitoRenta() && (CompensacionPerdidas() || EstadosFinancieros())) ||
                     DeudaComplementaria() || SociosVehiculos() || ItfDeudaContador();
    // A list that could not be written whole would pass for a clean return.
    if (!canal_.Cierra() && recoge) {
        Mensajes::Muestra(QStringLiteral("No se puede escribir el archivo ") + sArchivoSalida + u'\n' + canal_.Fallo().Mensaje(),
                          Msg::Critico, v.Caption());
        return false;
    }
    if (fin) return false;
    if (recoge) return BloqueFinal();
    return true;
}
