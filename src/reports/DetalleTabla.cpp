#include "DetalleTabla.h"

#include <QSqlQuery>
#include <functional>

#include "AjusteColumna.h"
#include "Conteos.h"
#include "Escritor.h"
#include "EstadoImpresion.h"
#include "Globales.h"
#include "Parametros.h"
#include "Utilitarios.h"
#include "Vb.h"

namespace {

QString C(const QSqlQuery& q, const char* columna) { return Reporte::Campo(q, columna); }
QString Completa(const QString& t, int n) { return oUtilidad.CompletaDerecha(t, n, QStringLiteral(" ")); }
QString Izq(const QString& t, int n) { return oUtilidad.AlineaIzquierda(t, n); }
QString Der(const QString& t, int n) { return oUtilidad.AlineaDerecha(t, n); }
QString Monto12(const QSqlQuery& q, const char* columna) {
    return RellenaDerecha(Vb::Formato(C(q, columna), QStringLiteral("###,###,##0")), 12);
}
bool Igual(const QString& v, int n) { return !v.trimmed().isEmpty() && Vb::Val(v.trimmed()) == n; }
QString Dp(const char* numero, const QString& arg, int largo, int inicio) {
    return DescParam(QString::fromLatin1(numero), arg, largo, inicio).trimmed();
}

struct Encabezado {
    int x;
    const char* texto;
    bool conAnio = false;  // the exercise year follows the text
};
using Linea = std::function<void(const QSqlQuery&, const std::function<void(int, const QString&)>&)>;

struct Listado {
    const char* tabla;
    int xTitulo;  // first sheet; continuation sheets put it at 6100 (4800 for vehicles)
    int x2;
    std::vector<Encabezado> encabezados;
    Linea linea;
    bool avisaVacio = false;  // an empty table says so under its title
};

// A party of a trust ("fide" the settlor, "ben" the beneficiary): its
// document type and number, and its business name, or its names when it has
// a surname, in the first `ancho` characters.
template <class F>
void ParteFideicomiso(const QSqlQuery& q, const F& P, const char* parte, int x, int xNumero, int xNombre, int ancho) {
    auto col = [&](const char* nombre) { return C(q, (QByteArray(nombre) + parte).constData()); };
    P(x, Completa(Dp("044", col("tipo_doc_"), 12, 32), 12));
    P(xNumero, Completa(col("nro_doc_"), 15));
    const QString nombre = col("des_apellido_p_").isEmpty()
                               ? col("des_razon_").trimmed()
                               : (col("des_apellido_p_") + u' ' + col("des_apellido_m_") + u' ' + col("des_nombres_")).trimmed();
    P(xNombre, Completa(nombre.left(ancho), ancho));
}
QString Saldo(const QSqlQuery& q, const char* picture) {
    return RellenaDerecha(Vb::Formato(C(q, "mto_saldo"), QString::fromLatin1(picture)), 15);
}

const std::vector<Listado>& Listados() {
    static const std::vector<Listado> l = {
        {"FQVUCOLDET", 4100, 15200,
         {{300, "Correlativo"}, {1500, "Descripción del contrato"}, {5500, "Tipo de Documento"}, {7000, "Número"},
          {8000, " Razón Social"}, {11700, "% de Participación"}, {13500, "Modalidad"}},
         [](const QSqlQuery& q, const auto& P) {
             P(300, C(q, "cod_contrato"));
             P(1500, Completa(DescContrato(C(q, "cod_contrato")), 40));
             P(5500, Izq(DescTipoDoc044(C(q, "tipo_doc")), 15));
             P(7000, Izq(C(q, "nro_doc"), 17));
             P(8000, Izq(C(q, "des_razon"), 100));
             P(12000, Der(Vb::Formato(C(q, "por_participacion"), QStringLiteral("###,##0.00")), 15));
             P(13500, Igual(C(q, "tipo"), 1) ? QStringLiteral("PARTICIPE") : QStringLiteral("OPERADOR"));
         }},
        {"FQVTGASREP", 6100, 15200, {{300, "RUC"}, {2300, "Razon Social"}, {13000, "Monto Anual"}},
         [](const QSqlQuery& q, const auto& P) {
             P(300, Izq(C(q, "nro_doc"), 17));
             P(2300, Izq(C(q, "des_razon"), 100));
             P(13000, Der(Vb::Formato(C(q, "mto_anual"), QStringLiteral("###,##0.00")), 15));
         }},
        // Each column holds its ordinary values and its heading at the row's
        // size with a blank and a half before the next (the longest category,
        // condition and activity, a date, an amount of 999,999,999); a heading
        // with leading blanks ends where the figures under it end. A plate of
        // 20 characters takes two lines of its row: its column is as wide as
        // ten characters of the smallest size (a plate of seven at the row's
        // size). The boxes reach as far as the research listing's.
        {"FQVWvehic", 4800, 16700,
         {{300, "Categoría"}, {2030, "Placa"}, {2750, "Fec. Ing."}, {3720, "Costo de Adquisición"},
          {5530, "Condición"}, {6750, "Actividad"}, {8060, "    Alquiler"}, {9200, "Depreciación"},
          {10340, "Combustible"}, {11480, "Otros"}, {12620, "Contabilizado"}, {13840, "  Susti. por "},
          {14980, "Contabilizado"}},
         [](const QSqlQuery& q, const auto& P) {
             P(300, Completa(DescCategoria(C(q, "cod_categ")), 17));
             P(2030, Completa(C(q, "des_placa"), 20));
             P(2750, Vb::IsoADma(C(q, "fec_ing")));
             P(3720, Monto12(q, "mto_adq"));
             P(5530, Completa(DescCondicion(C(q, "cod_condicion")), 10));
             P(6750, Completa(DescActividad(C(q, "cod_actividad")), 10));
             P(8060, Monto12(q, "mto_alquiler"));
             P(9200, Monto12(q, "mto_dep"));
             P(10340, Monto12(q, "mto_com"));
             P(11480, Monto12(q, "mto_otros"));
             P(12620, Monto12(q, "mto_gasto"));
             P(13840, RellenaDerecha(C(q, "des_placa_sus"), 12));
             P(14980, Monto12(q, "mto_gasto_sus"));
         }},
        // The business name keeps ten characters, and the benefit its rate
        // and its amount, each whole on its own line of the row; every
        // heading at the row's size.
        {"FQVWGASINV", 4800, 16700,
         {{300, "Proy. Ben."}, {1600, "Vínculo"}, {2300, "RUC"}, {3300, "Razón Social"}, {4400, "Num. Concytec"},
          {6200, "Nombre del Centro"}, {7800, "Proyecto"}, {9100, "Calificación"}, {10300, "Autorización"},
          {11500, "Importe total"}, {12700, "Monto Deducible"}, {14150, "Monto no ded."}, {15300, "Ley 30309"}},
         [](const QSqlQuery& q, const auto& P) {
             const QString tipo = C(q, "tip_proyecto");
             P(300, Completa(Igual(tipo, 1)   ? QStringLiteral("Directo")
                             : Igual(tipo, 2) ? QStringLiteral("Través de CIT")
                                              : QStringLiteral("Sin Benef"),
                             17));
             P(1800, Completa(Igual(C(q, "ind_vinculo"), 1) ? QStringLiteral("Si") : QStringLiteral("No"), 20));
             P(2300, C(q, "num_ruc"));
             P(3300, C(q, "des_razon").left(10));
             P(4400, oUtilidad.CompletaDerecha(C(q, "num_concytec"), 20, QString()));
             P(6300, Completa(C(q, "des_centro").left(15), 10));
             P(7800, RellenaIzquierda(C(q, "des_proyecto").left(15), 12));
             P(9300, Vb::IsoADma(C(q, "fec_calificacion")));
             P(10400, Vb::IsoADma(C(q, "fec_autorizacion")));
             P(11600, Monto12(q, "mto_total"));
             P(13000, Monto12(q, "mto_deducible"));
             P(14150, Monto12(q, "mto_no_deducible"));
             P(15300, C(q, "mto_por_beneficio") + QStringLiteral("% ") + Monto12(q, "mto_beneficio").trimmed());
         }},
        {"FQVXIDERTA", 6100, 15200,
         {{300, "Tipos de renta"}, {4500, "País"}, {9000, "¿Aplica Convenio?"}, {11700, "Monto en  S/  de la renta"}},
         [](const QSqlQuery& q, const auto& P) {
             const QString pais = C(q, "cod_pais");
             P(300, C(q, "cod_renta"));
             P(1500, Completa(Dp("864", C(q, "cod_renta"), 30, 1), 20));
             P(4500, Izq(pais, 15));
             P(5000, pais == QLatin1String("999") ? C(q, "des_pais").trimmed() : Completa(Dp("450", pais, 12, 1), 12));
             P(9500, Completa(Dp("865", QStringLiteral("00") + C(q, "ind_convenio"), 2, 1), 12));
             P(12000, Der(Vb::Formato(C(q, "mto_renta"), QStringLiteral("###,###,##0")), 15));
         }},
        {"FQVGINVEXT", 6100, 15200,
         {{300, "Nombre o denomin. de la empresa en el exterior"}, {4400, "País o territorio"},
          {7300, "Vinculo con la Empresa en el Ext."}, {10100, "Operación realizada"}, {13200, "Saldo al 31/12/", true}},
         [](const QSqlQuery& q, const auto& P) {
             P(300, Completa(C(q, "des_emp_ext"), 40));
             P(4400, Completa(Dp("976", C(q, "cod_pais"), 35, 1), 35));
             P(7300, Completa(Dp("918", C(q, "cod_vinc"), 30, 1), 20));
             P(10100, Completa(Dp("919", C(q, "tipo_oper"), 30, 1), 30));
             P(13200, Saldo(q, "###,###,###,##0"));
         },
         true},
        {"FQVGFIDEICO", 6100, 15200,
         {{300, "Fideicomitente"}, {4800, "Fiduciario"}, {8000, "Beneficiario"}, {11950, "Pat. Fideicometido"},
          {13600, "Saldo al 31/12/", true}},
         [](const QSqlQuery& q, const auto& P) {
             ParteFideicomiso(q, P, "fide", 300, 1300, 2490, 26);
             P(4800, Completa(Dp("927", C(q, "tip_emp_fidu"), 15, 1), 12));
             P(6200, Completa(C(q, "des_razon_fidu").trimmed().left(20), 20));
             ParteFideicomiso(q, P, "ben", 8000, 9100, 10400, 17);
             P(11950, Completa(Dp("926", C(q, "cod_pat_fide"), 20, 1), 20));
             P(13890, Saldo(q, "###,###,###,###,##0"));
         },
         true},
    };
    return l;
}

void Cabecera(const Listado& l, const QString& titulo, int hoja, bool primera) {
    AgregaPos(0, 0, QStringLiteral("pNuevaHoja"), false, 8, hoja);
    AgregaLinea(QStringLiteral("<!Orientacion!>H<!/Orientacion!>"));
    const bool vehiculos = QLatin1String(l.tabla) == QLatin1String("FQVWvehic");
    const int xTitulo = primera ? l.xTitulo : (vehiculos ? 4800 : 6100);
    const int yCaja = primera ? 840 : 2160;
    AgregaCuadro(290, yCaja, l.x2, primera ? 1210 : 2560, hoja);
    AgregaPos(xTitulo, primera ? 940 : 2260, titulo, true, 13, hoja);
}

// The texts of one line at their columns, each fitted to the room before
// the next column (the last one to the edge of the box); a value too wide
// even at the smallest size goes on in a second line of its row, which
// spans the 270 twips from `arriba`.
void EscribeLinea(std::vector<std::pair<int, QString>> campos, int y, int arriba, bool negrita, int x2, int hoja) {
    for (const auto& [x, texto] : campos) {
        int siguiente = x2;
        for (const auto& otro : campos)
            if (otro.first > x) siguiente = qMin(siguiente, otro.first);
        AgregaEnCelda(x, y, texto, negrita, 7, hoja, x, siguiente, arriba, arriba + 270);
    }
}

// The headings' box and their line, 50 twips below its top rule, as the
// register listings place theirs: no accent reaches the rule.
void Titulos(const Listado& l, int hoja, int yCaja) {
    AgregaCuadro(290, yCaja, l.x2, yCaja + 270, hoja);
    std::vector<std::pair<int, QString>> campos;
    for (const Encabezado& e : l.encabezados)
        campos.emplace_back(e.x, QString::fromUtf8(e.texto) + (e.conAnio ? sEjercicio : QString()));
    EscribeLinea(campos, yCaja + 50, yCaja, true, l.x2, hoja);
}

}  // namespace

void ImprimeDetalleTabla(const QString& tabla, const QString& titulo, int hoja) {
    const Listado* l = nullptr;
    for (const Listado& x : Listados())
        if (tabla.compare(QLatin1String(x.tabla), Qt::CaseInsensitive) == 0) l = &x;
    if (!l) return;
    QVariantList v;
    QString sql = QStringLiteral("SELECT * FROM ") + Reporte::Tabla(tabla) + Reporte::Filtro(&v);
    if (tabla.compare(QLatin1String("FQVUCOLDET"), Qt::CaseInsensitive) == 0) sql += QStringLiteral(" ORDER BY val(COD_CONTRATO)");
    QSqlQuery q = Reporte::Consulta(sql, v);
    Cabecera(*l, titulo, hoja, true);
    int fila = 0;
    // A row spans 270 twips from the heading box's bottom down, its text 70
    // twips below the row's top on every sheet: an accent keeps clear of the
    // rule above it.
    constexpr int kAire = 70;
    int arriba = 1480;
    int y = arriba + kAire;
    bool primera = true;
    while (q.next()) {
        if (primera) {
            Titulos(*l, hoja, 1210);
            primera = false;
        }
        if (Conteos::kDetalleTabla.AbreHoja(++fila)) {
            ++hoja;
            Cabecera(*l, titulo, hoja, false);
            Titulos(*l, hoja, 2560);
            arriba = 2830;
            y = arriba + kAire;
        }
        std::vector<std::pair<int, QString>> campos;
        l->linea(q, [&](int x, const QString& t) { campos.emplace_back(x, t); });
        EscribeLinea(campos, y, arriba, false, l->x2, hoja);
        y += 270;
        arriba += 270;
    }
    if (primera && l->avisaVacio) AgregaPos(300, 1480, QStringLiteral("NO EXISTE INFORMACIÓN A DECLARAR"), false, 7, hoja);
    iHojaReporte = static_cast<short>(hoja);
}

namespace {

QString BuscaCodigo(const QString& sql, const QString& codigo) {
    const QString buscado = Vb::Formato(codigo.trimmed(), QStringLiteral("00"));
    QSqlQuery q = Reporte::Consulta(sql, {});
    while (q.next())
        if (Vb::Formato(q.value(0).toString().trimmed(), QStringLiteral("00")) == buscado)
            return Vb::Texto(q.value(1)).trimmed();
    return QString();
}

}  // namespace

QString DescTipoDoc044(const QString& codigo) {
    const QString r = BuscaCodigo(QStringLiteral("SELECT Argumento, substr(Funcion, 32, 11) FROM PARAM "
                                                 "WHERE Numero = '044' AND substr(Funcion, 82, 1) = '1'"),
                                  codigo);
    if (codigo == QLatin1String("99")) return QStringLiteral("CONSOLIDADO");
    if (codigo == QLatin1String("0")) return QStringLiteral("OTROS");
    return r;
}

QString DescClaseActivo(const QString& codigo) {
    return BuscaCodigo(QStringLiteral("SELECT Argumento, substr(Funcion, 1, 30) FROM PARAM WHERE Numero = '848'"),
                       codigo);
}

QString DescContrato(const QString& codigo) {
    // A sent copy names its contracts from its own history rows.
    QVariantList v;
    const QString sql = QStringLiteral("SELECT des_contrato FROM ") + Reporte::Tabla(QStringLiteral("FQVUCOLCAB")) +
                        Reporte::Filtro(&v) + QStringLiteral(" AND cod_contrato = ?");
    v[0] = sRucActual.trimmed();
    v << codigo;
    QSqlQuery q = Reporte::Consulta(sql, v);
    return q.next() ? Reporte::Campo(q, "des_contrato").trimmed() : QString();
}

namespace {
struct Codigo {
    const char* codigo;
    const char* texto;
};
QString Busca(const std::initializer_list<Codigo>& tabla, const QString& codigo) {
    for (const Codigo& c : tabla)
        if (codigo == QLatin1String(c.codigo)) return QString::fromUtf8(c.texto);
    return QString();
}
}  // namespace

QString DescCategoria(const QString& c) {
    return Busca({{"A2", "A2 : 1051 a 1500 cc"}, {"A3", "A3 : 1501 a 2000 cc"}, {"A4", "A4 : más de 2000 cc"},
                  {"B.13", "B.13"}, {"B.14", "B.14"}},
                 c);
}
QString DescCondicion(const QString& c) { return Busca({{"1", "Propio"}, {"2", "Alquilado"}, {"3", "Cedido en uso"}}, c); }
QString DescActividad(const QString& c) {
    return Busca({{"1", "Dirección"}, {"2", "Administración"}, {"3", "Representación"}}, c);
}
QString DescTipoBien(const QString& c) {
    return Busca({{"1", "Bien mueble"}, {"2", "Predios "}, {"3", " Distinto a predios"}}, c);
}
// The class is read by its number: the dialog stores "01", older imports "1".
// Other immovable goods also name the aircraft (3) and ships (4) the dialog offers.
QString DescBienAlquilado(const QString& c, const QString& tipo) {
    const QString clase = c.trimmed().isEmpty() ? QString() : QString::number(static_cast<long long>(Vb::Val(c)));
    if (tipo == QLatin1String("1"))
        return Busca({{"1", "Vehículos"}, {"2", "Naves"}, {"3", "Aeronaves"}, {"4", "Otros"}}, clase);
    if (tipo == QLatin1String("3"))
        return Busca({{"1", "Concesión mínera"}, {"2", "Otros"}, {"3", "Aeronaves"}, {"4", "Naves"}}, clase);
    return QString();
}
