// Loading of a return into the declaration window: the work tables, the
// stored casillas and the identification answers.
#include <QSet>
#include <QGroupBox>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTableView>

#include "Base.h"
#include "Ejecucion.h"
#include "FrmQVH.h"
#include "PestanaBalanceFQVH.h"
#include "balance/BalanceComprobacion.h"
#include "Globales.h"
#include "Mensajes.h"
#include "Vb.h"
#include "Esquema.h"
#include "casillas/DetCasillas.h"
#include "casillas/EntradaCasillas.h"
#include "grabacion/Grabacion.h"

using namespace Casillas;

namespace {

const QString kClave = QStringLiteral(" WHERE tip_doc_d = 6 AND doc_id_d = ? AND periodo = ? AND formulario = ?");

// The families moved column by column by position.
const QStringList& FamiliasPosicionales() {
    static const QStringList k = {"FQVUCOLCAB",   "FQVUCOLDET", "FQVWvehic",     "FQVUALQUILER", "FQVUEXPORTA",
                                  "FQVXIDERTA",   "FQVWGASINV", "FQVURTAFTEEXT", "FQVUNODOMIC"};
    return k;
}

// The copies below stop at their first failure (FalloSQL), so that the
// load that runs them can undo the whole copy and say why.
bool ExisteTabla(const QString& nombre) {
    return ValorOFalla(QStringLiteral("SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = ? COLLATE NOCASE"), {nombre})
        .isValid();
}

QStringList Columnas(const QString& tabla) {
    QStringList l;
    const QSqlRecord r = ConsultaOFalla(QStringLiteral("SELECT * FROM ") + tabla + QStringLiteral(" LIMIT 0")).record();
    for (int i = 0; i < r.count(); ++i) l << r.fieldName(i);
    return l;
}

// Appends the rows of a query to a table, value i into column i, passing
// over the source column named CORREL when asked.
void AgregaPorPosicion(QSqlQuery& origen, const QString& destino, bool saltaCorrel) {
    const int n = Columnas(destino).size();
    QStringList marcas;
    for (int i = 0; i < n; ++i) marcas << QStringLiteral("?");
    const QString ins = QStringLiteral("INSERT INTO ") + destino + QStringLiteral(" VALUES (") + marcas.join(',') + ')';
    int correl = -1;
    if (saltaCorrel) {
        const QSqlRecord r = origen.record();
        for (int i = 0; i < r.count(); ++i)
            if (r.fieldName(i).toUpper() == QLatin1String("CORREL")) correl = i;
    }
    while (origen.next()) {
        QVariantList v;
        for (int i = 0, j = 0; i < n; ++i, ++j) {
            if (j == correl) ++j;
            v << origen.value(j);
        }
        EjecutaOFalla(ins, v);
    }
}

// Targets of the stored casillas that have no box of their own.
enum class Destino {
    Parentesis, ConSigno, MontoAbs, Porcentaje, TalCual, Cas137, ConHolder, Telefono, Correo, CorreoContrib,
    Rectifica, Combo, Fecha, TextoNombre, Ubigeo, Cas781, FormaPago, Orden, Holder, Matriz, Matriz2, Nada, Monto,
    CeroEscrito
};

struct Regla {
    QList<QPair<int, int>> rangos;
    Destino destino;
    int fila = 0;  // row of the matrices
};

const QList<Regla>& Reglas() {
    static const QList<Regla> k = {
        {{{101, 101}, {105, 105}, {107, 108}, {111, 111}, {123, 131}, {134, 134}, {136, 136}, {138, 138}, {141, 141},
          {143, 144}, {163, 163}, {279, 279}, {303, 303}, {326, 326}, {328, 328}, {353, 353}, {355, 355}, {367, 367},
          {376, 376}, {383, 383}, {386, 387}, {417, 417}, {422, 422}, {424, 424}, {462, 462}, {464, 464}, {467, 469},
          {471, 472}, {478, 478}, {480, 480}, {483, 483}, {485, 486}, {489, 490}, {493, 493}, {227, 227}},
         Destino::Parentesis},
        {{{461, 461}, {473, 473}, {475, 476}}, Destino::CeroEscrito},
        // The totals of both balance sheets show as their calculation writes them.
        {{{330, 330}, {342, 342}, {356, 356}, {358, 358}, {390, 390}, {425, 426}, {505, 506}, {565, 565}},
         Destino::ConSigno},
        {{{146, 146}}, Destino::MontoAbs},
        {{{702, 702}}, Destino::Porcentaje},
        {{{207, 208}, {211, 211}, {216, 216}, {222, 222}, {224, 226}, {610, 610}, {687, 687}}, Destino::TalCual},
        {{{137, 137}}, Destino::Cas137},
        {{{113, 113}, {120, 120}}, Destino::ConHolder},
        {{{250, 251}}, Destino::Telefono},
        {{{252, 263}}, Destino::Correo},
        {{{580, 582}}, Destino::CorreoContrib},
        {{{871, 871}}, Destino::Rectifica},
        {{{199, 199}, {210, 210}, {221, 221}, {233, 233}}, Destino::Combo},
        {{{239, 239}}, Destino::Fecha},
        {{{223, 223}, {280, 283}, {814, 815}, {817, 818}}, Destino::TextoNombre},
        {{{812, 812}}, Destino::Ubigeo},
        {{{781, 781}}, Destino::Cas781},
        {{{599, 599}}, Destino::FormaPago},
        {{{806, 806}}, Destino::Orden},
        {{{213, 213}, {217, 219}, {292, 293}, {444, 444}, {661, 662}, {780, 780}, {802, 805}, {807, 807}, {809, 811},
          {813, 813}, {816, 816}, {819, 830}, {840, 840}, {860, 860}, {870, 870}, {873, 875}, {878, 878}, {880, 880},
          {895, 895}},
         Destino::Holder},
        {{{430, 431}}, Destino::Matriz, 476},
        {{{432, 433}}, Destino::Matriz, 477},
        {{{434, 438}}, Destino::Matriz, 486},
        {{{670, 671}}, Destino::Matriz2, 461},
        {{{676, 685}}, Destino::Matriz2, 464},
        {{{650, 655}, {657, 658}}, Destino::Matriz2, 473},
        {{{672, 673}}, Destino::Matriz2, 475},
        {{{674, 675}}, Destino::Matriz2, 476},
        {{{688, 691}}, Destino::Matriz2, 539},
        {{{696, 699}}, Destino::Matriz2, 540},
        {{{692, 695}}, Destino::Matriz2, 731},
        {{{2, 2}, {5, 5}, {7, 7}, {12, 12}, {15, 15}, {202, 204}, {264, 264}, {284, 284}, {294, 294}, {395, 398},
          {495, 497}, {510, 559}, {590, 598}, {600, 609}, {611, 619}, {621, 629}, {631, 639}, {656, 656}, {659, 659},
          {705, 716}, {721, 721}, {727, 752}, {755, 778}, {782, 782}, {790, 797}, {801, 801}, {833, 838}, {841, 842},
          {861, 868}, {879, 879}, {881, 894}, {896, 899}},
         Destino::Nada},
    };
    return k;
}

const Regla* BuscaRegla(int n) {
    for (const Regla& r : Reglas())
        for (const auto& t : r.rangos)
            if (n >= t.first && n <= t.second) return &r;
    return nullptr;
}

}  // namespace

// ---- Copies between the table copies of a return ----

void FrmQVH::CopiaTabla(const QString& tabla, int modo, const QString& ruc) {
    if (!FamiliasPosicionales().contains(tabla, Qt::CaseInsensitive)) return;  // only the nine families travel by position
    const QString destino = modo == 1 ? QStringLiteral("TMP") + tabla : tabla;
    const QString origen = bHistorico ? QStringLiteral("H") + tabla : (modo == 1 ? tabla : QStringLiteral("TMP") + tabla);
    if (!ExisteTabla(destino) || !ExisteTabla(origen)) return;
    const QVariantList clave = {ruc, sEjercicio, sCodFormulario};
    if (destino.startsWith(QLatin1String("TMP"))) EjecutaOFalla(QStringLiteral("DELETE FROM ") + destino);
    else EjecutaOFalla(QStringLiteral("DELETE FROM ") + destino + kClave, clave);
    QString sql = QStringLiteral("SELECT * FROM ") + origen + kClave;
    QVariantList v = clave;
    if (bHistorico) {
        sql += QStringLiteral(" AND correl = ?");
        v << sCorrel;
    }
    QSqlQuery q = ConsultaOFalla(sql, v);
    AgregaPorPosicion(q, destino, bHistorico);
}

// The casilla rows between DET and the casilla work table. A sent copy takes
// its rows from HDET of that copy, so it shows its own assistant casillas.
void FrmQVH::CopiaCasillasDET(QString& tabla, int modo, const QString& ruc, const QString& condicion) {
    if (tabla.compare(QLatin1String("TMPFQVWDET"), Qt::CaseInsensitive) != 0) return;
    const QVariantList clave = {ruc, sEjercicio, sCodFormulario};
    QString origen, destino;
    QVariantList v = clave;
    QString sql;
    if (modo == 1) {
        EjecutaOFalla(QStringLiteral("DELETE FROM ") + tabla);
        origen = bHistorico ? QStringLiteral("HDET") : QStringLiteral("DET");
        destino = tabla;
        sql = QStringLiteral("SELECT * FROM ") + origen + kClave + QLatin1Char(' ') + condicion;
        if (bHistorico) {
            sql += QStringLiteral(" AND correl = ?");
            v << sCorrel;
        }
    } else {
        EjecutaOFalla(QStringLiteral("DELETE FROM DET") + kClave + QLatin1Char(' ') + condicion, clave);
        origen = tabla;
        destino = QStringLiteral("DET");
        sql = QStringLiteral("SELECT * FROM ") + origen + kClave + QLatin1Char(' ') + condicion;
    }
    QSqlQuery q = ConsultaOFalla(sql, v);
    AgregaPorPosicion(q, destino, origen == QLatin1String("HDET"));
    tabla = QStringLiteral("DET");
}

// Work tables filled column by column by name from the stored (or history) copy.
void FrmQVH::CopiaPorNombre(const QString& tabla, const QString& ruc) {
    const QString destino = QStringLiteral("TMP") + tabla;
    const QString origen = bHistorico ? QStringLiteral("H") + tabla : tabla;
    if (!ExisteTabla(destino) || !ExisteTabla(origen)) return;
    EjecutaOFalla(QStringLiteral("DELETE FROM ") + destino);
    const QStringList desde = Columnas(origen);
    QStringList comunes;
    for (const QString& c : Columnas(destino))
        if (c.toUpper() != QLatin1String("CORREL") && desde.contains(c, Qt::CaseInsensitive) && EsIdentificador(c))
            comunes << c;
    if (comunes.isEmpty()) return;
    const QString lista = comunes.join(QStringLiteral(", "));
    QString sql = QStringLiteral("INSERT INTO ") + destino + QStringLiteral(" (") + lista + QStringLiteral(") SELECT ") + lista +
                  QStringLiteral(" FROM ") + origen + kClave;
    QVariantList v = {ruc, sEjercicio, sCodFormulario};
    if (bHistorico) {
        sql += QStringLiteral(" AND correl = ?");
        v << sCorrel;
    }
    EjecutaOFalla(sql, v);
}

// The work tables take the return whole or not at all: the copy is one
// unit of work, which takes the write lock at its start, so a database
// another program holds stops it there, after one wait, with the tables as
// they were.
bool FrmQVH::CargaTablasTrabajo(const QString& ruc) {
    return EjecutaEnTransaccion([&] { CopiaTablasTrabajo(ruc); });
}

void FrmQVH::CopiaTablasTrabajo(const QString& ruc) {
    for (const QString& f : FamiliasPosicionales()) CopiaTabla(f, 1, ruc);
    QString det = QStringLiteral("TMPFQVWDET");
    CopiaCasillasDET(det, 1, ruc, QString());
    CopiaPorNombre(QStringLiteral("ACTA"), ruc);
    // Every other work table of the module travels by column name.
    for (const Tabla& tabla : Esquema::TablasModulo()) {
        const QString n = tabla.nombre;
        if (!n.startsWith(QLatin1String("TMP"), Qt::CaseInsensitive)) continue;
        const QString almacenada = n.mid(3);
        if (FamiliasPosicionales().contains(almacenada, Qt::CaseInsensitive) ||
            n.compare(QLatin1String("TMPFQVWDET"), Qt::CaseInsensitive) == 0 ||
            n.compare(QLatin1String("TMPFQVGCASEF"), Qt::CaseInsensitive) == 0 ||
            n.compare(QLatin1String("TMPACTA"), Qt::CaseInsensitive) == 0 || !Esquema::EsTabla(almacenada) ||
            !tabla.TieneColumna(QStringLiteral("doc_id_d")))
            continue;
        CopiaPorNombre(almacenada, ruc);
    }
    CopiaSaldosContraparte(ruc);
}

// The counterpart balances carry the name their lists show and no control
// number until the save computes it.
void FrmQVH::CopiaSaldosContraparte(const QString& ruc) {
    if (!ExisteTabla(QStringLiteral("TMPFQVGCASEF"))) return;
    CopiaPorNombre(QStringLiteral("FQVGCASEF"), ruc);
    EjecutaOFalla(QStringLiteral(
        "UPDATE TMPFQVGCASEF SET cnumero = '000000', des_nom_razon = CASE WHEN tipo_des = '0' THEN des_razon ELSE "
        "substr(ifnull(des_apellido_p, '') || ' ' || ifnull(des_apellido_m, '') || ', ' || ifnull(des_nombres, ''), 1, 60) END"));
}

namespace {
// The stored amounts of every account the work table holds, the result
// account's row aside (its result is worked out again).
void CopiaMontosBalance(const QString& ruc, const QString& excluida, bool bHistorico, const QString& sCorrel) {
    const QString origen = bHistorico ? QStringLiteral("HFQVUBALANCE") : QStringLiteral("FQVUBALANCE");
    if (!ExisteTabla(origen)) return;
    const QStringList& montos = Balance::Montos();
    QString sql = QStringLiteral("SELECT codigo, ") + montos.join(QStringLiteral(", ")) + QStringLiteral(" FROM ") + origen +
                  kClave + QStringLiteral(" AND codigo <> ?");
    QVariantList v = {ruc, sEjercicio, sCodFormulario, excluida};
    if (bHistorico) {
        sql += QStringLiteral(" AND correl = ?");
        v << sCorrel;
    }
    QSqlQuery q = ConsultaOFalla(sql, v);
    QStringList asignaciones;
    for (const QString& c : montos) asignaciones << c + QStringLiteral(" = ?");
    const QString upd = QStringLiteral("UPDATE TMPFQVUBALANCE SET ") + asignaciones.join(QStringLiteral(", ")) +
                        QStringLiteral(" WHERE codigo = ?");
    while (q.next()) {
        QVariantList valores;
        for (int i = 1; i <= montos.size(); ++i) valores << q.value(i);
        valores << q.value(0);
        EjecutaOFalla(upd, valores);
    }
}

// Some account of the trial-balance work table holds an amount.
bool BalanceConMontos() {
    QStringList alguno;
    for (const QString& c : Balance::Montos()) alguno << QStringLiteral("ifnull(") + c + QStringLiteral(", '') <> ''");
    return ValorOFalla(QStringLiteral("SELECT 1 FROM TMPFQVUBALANCE WHERE ") + alguno.join(QStringLiteral(" OR "))).isValid();
}
}  // namespace

// The trial-balance work table: the chart of the chosen plan with the
// return's stored amounts, then the results of the exercise in 240 to 243.
void FrmQVH::ConstruyeBalance(const QString& ruc) {
    const int plan = opciones_.value(QStringLiteral("OptPlan"))->Seleccion();
    try {
        if (!ExisteTabla(QStringLiteral("TMPFQVUBALANCE")) || !ExisteTabla(QStringLiteral("FQVLBALCUEN"))) return;
        Transaccion t;
        if (plan < 0) {
            EjecutaOFalla(QStringLiteral("DELETE FROM TMPFQVUBALANCE"));
        } else {
            Balance::LlenaCuentas(QString::number(plan), false);
            CopiaMontosBalance(ruc, Balance::CuentaResultado(QString::number(plan)), bHistorico, sCorrel);
        }
        t.Confirma();
    } catch (const FalloSQL& f) {
        MuestraFallo(f);
    }
    if (balance_) {
        balance_->Enlaza();
        // A return without a trial balance comes back with its results
        // 240-243 as it stored them (blank), not as the zeros of an empty one.
        bool hay = true;
        try {
            hay = !calc_.bCargando || BalanceConMontos();
        } catch (const FalloSQL& f) {
            MuestraFallo(f);
        }
        balance_->Resuma(hay);
    }
}

void FrmQVH::SumaBalance() {
    if (balance_) balance_->Resuma();
}

// ---- The stored casillas ----

bool FrmQVH::CargaDeclaracion() {
    QString sql = QStringLiteral("SELECT casilla, i_valor FROM ") + (bHistorico ? QStringLiteral("HDET") : QStringLiteral("DET")) + kClave;
    QVariantList v = {sRuc, sEjercicio, sCodFormulario};
    if (bHistorico) {
        sql += QStringLiteral(" AND correl = ?");
        v << sCorrel;
    }
    QSqlQuery q = dbBase.Consulta(sql, v);
    bool hay = false;
    cerosGuardados_.clear();
    QSet<int> guardadas;
    while (q.next()) {
        hay = true;
        guardadas.insert(static_cast<int>(Vb::Val(Vb::Texto(q.value(0)).trimmed())));
        MuestraCasilla(Vb::Texto(q.value(0)).trimmed(), Vb::Texto(q.value(1)).trimmed());
    }
    // The balance's totals are worked out as their rows load, but the user
    // may type over them or blank them: the return shows what it stored.
    for (int n : {330, 342, 356, 358, 390, 412, 425, 426})
        if (hay && !guardadas.contains(n) && !modelo_.Vacia(n)) modelo_.FijaTexto(n, QString());
    // A stored "0" of 461, 473, 475 or 476 is the zero the save writes for a
    // blank box unless its assistant's detail came with it: that zero was
    // entered through the assistant, and the box shows it as it did.
    for (int n : std::as_const(cerosGuardados_))
        if (Grabacion::GrupoConCifras(n)) modelo_.FijaTexto(n, FormatoTexto(QStringLiteral("0"), QString::fromLatin1(kMonto)));
    cerosGuardados_.clear();
    if (hay) txtmail->setText(sCas_.value(580) + sCas_.value(581) + sCas_.value(582));
    QString cab = QStringLiteral("SELECT bcolibrad, nrocheque FROM ") + (bHistorico ? QStringLiteral("HCAB") : QStringLiteral("CAB")) + kClave;
    QVariantList vc = {TxtNumRuc->text().trimmed(), sEjercicio, sCodFormulario};
    if (bHistorico) {
        cab += QStringLiteral(" AND correl = ?");
        vc << sCorrel;
    }
    QSqlQuery c = dbBase.Consulta(cab, vc);
    if (c.next()) {
        if (!c.value(0).isNull()) calc_.pago.banco = Vb::Texto(c.value(0));
        calc_.pago.numcheque = Vb::Texto(c.value(1)).trimmed();
        RefrescaVista();
    }
    return hay;
}

void FrmQVH::MuestraCasilla(const QString& casilla, const QString& valor) {
    const int n = static_cast<int>(Vb::Val(casilla.trimmed()));
    const Decimal num = ValorPlano(valor);
    const Regla* r = BuscaRegla(n);
    const Destino d = r ? r->destino : Destino::Monto;
    switch (d) {
    case Destino::Parentesis:
        modelo_.FijaTexto(n, Vb::Formato(num.Abs(), QString::fromLatin1(kParentesis)));
        if (n == 138) calc_.Calcular505_138y139();
        break;
    case Destino::ConSigno: modelo_.FijaTexto(n, Vb::Formato(num, QString::fromLatin1(kConSigno))); break;
    case Destino::MontoAbs: modelo_.FijaTexto(n, Vb::Formato(num.Abs(), QString::fromLatin1(kMonto))); break;
    case Destino::Porcentaje: modelo_.FijaTexto(n, FormatoTexto(valor, QStringLiteral("###,###,##0.#0"))); break;
    case Destino::TalCual: modelo_.FijaTexto(n, valor); break;
    case Destino::Cas137:
        modelo_.FijaTexto(n, valor);
        sCas_[137] = valor;
        break;
    case Destino::ConHolder:
        modelo_.FijaTexto(n, FormatoTexto(valor, QString::fromLatin1(kMonto)));
        sCas_[n] = valor;
        break;
    case Destino::Telefono: txtTelCon[n - 250]->setText(valor); break;
    case Destino::Correo: aCorreoContador[n] = valor.trimmed(); break;
    case Destino::CorreoContrib: sCas_[n] = valor.trimmed(); break;
    case Destino::Rectifica:
        if (valor == QLatin1String("0")) {
            opciones_.value(QStringLiteral("OptRectifica"))->Selecciona(0);
        } else {
            opciones_.value(QStringLiteral("OptRectifica"))->Selecciona(1);
            ChkRenta->setChecked(Vb::Val(Vb::Mid(valor, 1, 1)) == 1);
            ChkITF->setChecked(Vb::Val(Vb::Mid(valor, 2, 1)) == 1);
        }
        break;
    case Destino::Combo:
        // The list's item is an answer: it is chosen with the others, after
        // the answer that opens its list.
        sCas_[n] = valor;
        break;
    case Destino::Fecha:
        mkeFechaReorganiza->setText(Vb::Mid(valor, 7, 2) + '/' + Vb::Mid(valor, 5, 2) + '/' + Vb::Mid(valor, 1, 4));
        break;
    case Destino::TextoNombre: {
        static const QHash<int, QLineEdit* FrmQVH::*> cajas = {
            {223, &FrmQVH::TxtActFijAmazonia}, {280, &FrmQVH::TxtOfReg},     {281, &FrmQVH::TxtFicha},
            {282, &FrmQVH::TxtFolio},          {283, &FrmQVH::TxtAsiento},   {814, &FrmQVH::TxtNombreN},
            {815, &FrmQVH::TxtNombreA},        {817, &FrmQVH::txtApellidoRL}, {818, &FrmQVH::txtNombreRL}};
        (this->*cajas.value(n))->setText(valor);
        break;
    }
    case Destino::Ubigeo:
        sUbigeoZona = valor;
        TxtUbigeo->setText(valor);
        break;
    case Destino::Cas781: sCasilla781 = valor; break;
    case Destino::FormaPago:
        calc_.pago.formapago = valor;
        RefrescaVista();
        break;
    case Destino::Orden:
        if (bHistorico) TxtNumOrdenE[1]->setText(valor);
        break;
    case Destino::Holder: sCas_[n] = valor; break;
    case Destino::Matriz: aDetCasillas.Fija(r->fila, n, valor); break;
    case Destino::Matriz2: aDetCasillas2.Fija(r->fila, n, valor); break;
    case Destino::Nada: break;
    case Destino::CeroEscrito:
        // The save writes "0" for these boxes when they are blank: the
        // return comes back with them blank, as it was typed. Whether the
        // zero was entered is known once the assistant's rows are read.
        if (valor.trimmed() == QLatin1String("0")) {
            cerosGuardados_ << n;
            break;
        }
        modelo_.FijaTexto(n, FormatoTexto(valor, QString::fromLatin1(kMonto)));
        break;
    case Destino::Monto:
        // 301, 302, 304-325, 327 and 329 come back too, so a later save keeps them.
        if (modelo_.Existe(n)) modelo_.FijaTexto(n, FormatoTexto(valor, QString::fromLatin1(kMonto)));
        break;
    }
}
