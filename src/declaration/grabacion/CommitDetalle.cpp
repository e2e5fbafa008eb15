#include <QSqlDriver>
#include <QSqlError>
#include <QSqlRecord>
#include <QStringList>
#include <functional>

#include "Control.h"
#include "Esquema.h"
#include "Globales.h"
#include "Grabacion.h"

// Commit of the detail work tables into their stored tables. Work rows are
// streamed (one forward-only read, one prepared insert reused), each added
// row gets its control number over the values it is stored with.
namespace Grabacion {

namespace {
const QString kClave = QStringLiteral(" WHERE TIP_DOC_D = 6 AND DOC_ID_D = ? AND PERIODO = ? AND FORMULARIO = ?");

enum class Cond { Renta, Donaciones, Balance, Mineria, Hidrocarburos, SinSector, Sector, Nunca };
enum class Especial { Ninguno, Balance, Mineria, Bloque, AdicSector, DetVar, Creditos, Desmedros, DetBas };

struct Detalle {
    const char* tabla;
    Cond cond;
    int n;
    Especial especial = Especial::Ninguno;
    const char* columnas = nullptr;  // by-name subset; nullptr = every column
    bool borra = true;               // delete the return's stored rows first
    const char* orden = "";
};

// In commit order; the sector group re-adds what steps 8 and 10 emptied.
const std::vector<Detalle>& Detalles() {
    static const std::vector<Detalle> k = {
        {"FQVGCASEF", Cond::Renta, 8},
        {"FQVXDONAC", Cond::Donaciones, 8},
        {"FQVGGNDOMRRTA", Cond::Renta, 8},
        {"FQVUBALANCE", Cond::Balance, 5, Especial::Balance},
        {"FQVGDETVAR", Cond::Renta, 7, Especial::DetVar},
        {"FQVRMINERIA", Cond::Mineria, 6, Especial::Mineria, nullptr, true, " ORDER BY nro_anexo"},
        {"FQVJHIDROCAR", Cond::Hidrocarburos, 6, Especial::Bloque},
        {"FQVRADMINH", Cond::Nunca, 6},
        {"FQVJDISLEG", Cond::Nunca, 6},
        {"FQVLADICDEDUC", Cond::SinSector, 6},
        {"FQVKOTRAS", Cond::Nunca, 9},
        {"FQVRADMINH", Cond::Sector, 6, Especial::AdicSector, nullptr, false},
        {"FQVJDISLEG", Cond::Sector, 6, Especial::Bloque, "num_conc_lote mto_tra mto_com mto_pat mto_inv mto_dis mto_tot", false},
        {"FQVKOTRAS", Cond::Sector, 9, Especial::Ninguno, nullptr, false},
        {"FQVUOTRGAS", Cond::Sector, 6, Especial::Bloque, "num_conc_lote mto_ventas mto_gas_dir mto_gas_ind mto_tot"},
        {"FQVRDEMINH", Cond::Sector, 6, Especial::Bloque},
        {"FQVKDESUSO", Cond::Renta, 8},
        {"FQVKREOEMP", Cond::Renta, 6},
        {"FQVWCREDITOS", Cond::Renta, 9, Especial::Creditos},
        {"FQVGSOCIOS", Cond::Renta, 7},
        {"FQVGMERMAS", Cond::Renta, 8},
        {"FQVGDESMEDROS", Cond::Renta, 8, Especial::Desmedros},
        {"FQVGREGALIAS", Cond::Renta, 7},
        {"FQVGPEREXTRA", Cond::Renta, 5},
        {"FQVKOPERFIN", Cond::Renta, 6},
        {"FQVTGASREP", Cond::Renta, 6},
        {"FQVTDETBAS", Cond::Renta, 6, Especial::DetBas},
    };
    return k;
}

bool Cumple(const VentanaGrabacion& v, Cond c) {
    const bool renta = v.DeclaraRenta();
    const bool min = v.Elegida("OptMineria", 1), hid = v.Elegida("OptHidrocarburos", 1);
    switch (c) {
    case Cond::Renta: return renta;
    case Cond::Donaciones: return renta && v.Elegida("OptDonaciones", 1) && !v.Caja(227).trimmed().isEmpty() && v.caja227Habilitada;
    case Cond::Balance: return renta && v.Elegida("OptActEco", 1);
    case Cond::Mineria: return renta && min;
    case Cond::Hidrocarburos: return renta && hid && v.optHidrocarburosHabilitado;
    case Cond::SinSector: return !min && !hid;
    case Cond::Sector: return renta && (min || hid);
    case Cond::Nunca: return false;
    }
    return false;
}

bool EsClave(const QString& c) {
    static const QStringList k = {"tip_doc_d", "doc_id_d", "periodo", "formulario"};
    return k.contains(c, Qt::CaseInsensitive);
}

// Adds the rows of one work table to its stored table.
void Agrega(const VentanaGrabacion& v, const Detalle& d, const QString& ruc) {
    const QString tabla = QLatin1String(d.tabla), trabajo = QStringLiteral("TMP") + tabla;
    QSqlDatabase db = dbBase.Conexion();
    const QSqlRecord plantilla = Editable(db.record(tabla));
    const QSqlRecord origen = Editable(db.record(trabajo));
    const int ultima = plantilla.count() - 1;  // cNumero
    const QStringList subset = d.columnas ? QString::fromLatin1(d.columnas).split(QLatin1Char(' ')) : QStringList();
    QString sql = QStringLiteral("SELECT * FROM ") + trabajo;
    QVariantList vals;
    if (d.especial == Especial::DetBas) {
        sql += kClave + QStringLiteral(" AND tipo IN ('T', 'P', 'V')");
        vals = {ruc, sEjercicio, sCodFormulario};
    }
    QSqlQuery q = Consulta(sql + QLatin1String(d.orden), vals);
    QStringList marcas;
    for (int i = 0; i <= ultima; ++i) marcas << QStringLiteral("?");
    QSqlQuery ins(db);
    if (!ins.prepare(QStringLiteral("INSERT INTO ") + tabla + QStringLiteral(" VALUES (") + marcas.join(QLatin1Char(',')) + QLatin1Char(')')))
        throw Fallo{BaseDatos::ErrorDe(ins.lastError())};
    int contador = 1;
    if (d.especial == Especial::Mineria) {
        const QVariant ceros = dbBase.Valor(QStringLiteral("SELECT count(*) FROM TMPFQVRMINERIA WHERE nro_anexo = 0"));
        contador = ceros.toInt() > 0 ? 0 : 1;
    }
    while (q.next()) {
        QSqlRecord w = origen;
        for (int i = 0; i < w.count(); ++i) w.setValue(i, q.value(i));
        QSqlRecord r = plantilla;
        for (int i = 0; i < ultima; ++i) {
            const QString c = r.fieldName(i);
            if (d.especial == Especial::AdicSector && i >= 6) r.setValue(i, w.value(i));
            else if (!subset.isEmpty() && !EsClave(c) && !subset.contains(c, Qt::CaseInsensitive)) continue;
            else if (origen.indexOf(c) >= 0) r.setValue(i, w.value(c));
        }
        if (d.especial == Especial::Balance) {
            r.setValue(QStringLiteral("tip_doc_d"), 6);
            r.setValue(QStringLiteral("doc_id_d"), ruc);
            r.setValue(QStringLiteral("periodo"), sEjercicio);
            r.setValue(QStringLiteral("formulario"), sCodFormulario);
            r.setNull(QStringLiteral("indica"));
        }
        if (d.especial == Especial::DetVar) r.setValue(QStringLiteral("doc_id_d"), v.sRuc);
        if (d.especial == Especial::Creditos) {
            // Joined to an empty text: a Null is stored as "".
            QString t = w.value(QStringLiteral("det_credito")).toString();
            r.setValue(QStringLiteral("det_credito"), t.isNull() ? QString("") : t);
        }
        if (d.especial == Especial::Desmedros && w.value(QStringLiteral("ind_destruccion")).toInt() != 2)
            r.setValue(QStringLiteral("id_juzg_paz"), QStringLiteral("1"));
        if (d.especial == Especial::Mineria) {
            r.setValue(QStringLiteral("nro_anexo"), w.value(QStringLiteral("nro_anexo")).toInt() == 0 ? 0 : contador);
            ++contador;
        } else if (d.especial == Especial::Bloque || d.especial == Especial::AdicSector) {
            r.setValue(QStringLiteral("nro_anexo"), contador++);
        }
        r.setNull(ultima);
        r.setValue(ultima, CalculaControl(r, d.n, tabla));
        for (int i = 0; i <= ultima; ++i) ins.bindValue(i, r.value(i));
        if (!ins.exec()) throw Fallo{BaseDatos::ErrorDe(ins.lastError())};
    }
}

// The exercise's result row of the trial balance, from the four boxes 240-243.
void FilaResultado(const VentanaGrabacion& v, const QString& ruc) {
    const QString codigo = sPlan == QLatin1String("2") ? QStringLiteral("89") : QStringLiteral("891");
    const QVariantList clave = {ruc, sEjercicio, sCodFormulario, codigo};
    const QString donde = kClave + QStringLiteral(" AND codigo = ?");
    QVariant id = dbBase.Valor(QStringLiteral("SELECT rowid FROM FQVUBALANCE") + donde, clave);
    if (!id.isValid()) {
        Ejecuta(QStringLiteral("INSERT INTO FQVUBALANCE (tip_doc_d, doc_id_d, periodo, formulario, codigo) VALUES (6, ?, ?, ?, ?)"), clave);
        id = dbBase.Valor(QStringLiteral("SELECT rowid FROM FQVUBALANCE") + donde, clave);
    }
    Ejecuta(QStringLiteral("UPDATE FQVUBALANCE SET cuenta_bal_a = ?, cuenta_bal_p = ?, result_nat_p = ?, result_nat_g = ? WHERE rowid = ?"),
            {v.Caja(240), v.Caja(241), v.Caja(242), v.Caja(243), id});
    RecalculaControl(QStringLiteral("FQVUBALANCE"), id.toLongLong(), 5);
}

void Borra(const QString& tabla, const QString& ruc) {
    if (!Esquema::EsTabla(tabla)) return;
    Ejecuta(QStringLiteral("DELETE FROM ") + tabla + kClave, {ruc, sEjercicio, sCodFormulario});
}
}  // namespace

void GrabaTablasDetalle(VentanaGrabacion& v, const QString& ruc) {
    for (const Detalle& d : Detalles()) {
        if (d.borra) Borra(QLatin1String(d.tabla), ruc);
        if (!Cumple(v, d.cond)) continue;
        Agrega(v, d, ruc);
        if (d.especial == Especial::Balance) FilaResultado(v, ruc);
    }
}

void CopiaPosicional(const QString& tabla, const QString& ruc) {
    if (!Esquema::EsTabla(tabla) || !Esquema::EsTabla(QStringLiteral("TMP") + tabla)) return;
    const QVariantList clave = {ruc, sEjercicio, sCodFormulario};
    Borra(tabla, ruc);
    Ejecuta(QStringLiteral("INSERT INTO ") + tabla + QStringLiteral(" SELECT * FROM TMP") + tabla + kClave, clave);
}

void GrabaTablasAnexas(VentanaGrabacion& v, const QString& ruc) {
    static const QList<QStringList> kGrupos = {{"FQVUCOLCAB", "FQVUCOLDET"}, {"FQVUALQUILER"}, {"FQVUEXPORTA"}, {"FQVWGASINV"},
                                               {"FQVUNODOMIC"}, {"FQVURTAFTEEXT"}, {"FQVXIDERTA", "FQVWVEHIC"}};
    for (const QStringList& g : kGrupos) {
        const bool renta = v.DeclaraRenta();  // read once per group
        for (const QString& t : g) {
            if (!renta) Borra(t, ruc);
            else if (v.CopiaTabla) {
                Borra(t, ruc);  // the window's copy deletes too; ours surfaces a failure
                v.CopiaTabla(t, ruc);
            } else CopiaPosicional(t, ruc);
        }
    }
}

void BorraAnexosDeclaracion(const QString& ruc) {
    for (const char* t : {"FQVGGNDOMRRTA", "FQVGCASEF", "FQVGMOV_IME", "FQVGMOVDA_IME", "FQVRMINERIA", "FQVKOPERFIN", "FQVGPEREXTRA",
                          "FQVGREGALIAS", "FQVGSOCIOS", "ACTA", "FQVJDISLEG", "FQVLADICDEDUC", "FQVRADMINH", "FQVRDEMINH",
                          "FQVKDESUSO", "FQVKOTRAS", "FQVKREOEMP", "FQVWVEHIC", "FQVUEXPORTA", "FQVUALQUILER", "FQVUOTRGAS",
                          "FQVUCOLCAB", "FQVUCOLDET", "FQVUNODOMIC", "FQVWGASINV", "FQVURTAFTEEXT"})
        Borra(QLatin1String(t), ruc);
}

}  // namespace Grabacion
