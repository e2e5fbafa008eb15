// Section 7 of the declaration report: general information, accountant,
// legal representative, derivatives, construction and vehicles, and the
// listing of expenses with non-domiciled persons.
#include <QSqlQuery>

#include "AjusteColumna.h"
#include "Conteos.h"
#include "Decimal.h"
#include "Direcciones.h"
#include "Escritor.h"
#include "EstadoImpresion.h"
#include "Globales.h"
#include "Parametros.h"
#include "Rejilla.h"
#include "ReporteDeclaracion.h"
#include "Utilitarios.h"
#include "Vb.h"

namespace {

enum class Tipo { H, HNormal, A, ASiNo, C, N, E };
struct Fila {
    Tipo tipo;
    const char* etiqueta;
    int casilla;  // for E: the first of the six casillas joined
};

// "%1" in a label stands for the exercise year.
const Fila kFilas[] = {
    {Tipo::H, "INFORMACIÓN GENERAL", 0},
    {Tipo::HNormal, "Datos del Contador", 0},
    {Tipo::N, "Apellidos", 815},
    {Tipo::N, "Nombres", 814},
    {Tipo::C, "DNI", 207},
    {Tipo::C, "RUC", 208},
    {Tipo::C, "C. P. C.  Nro.", 211},
    {Tipo::E, "Correo Electrónico 1 ", 252},
    {Tipo::E, "Correo Electrónico 2 ", 258},
    {Tipo::C, "Teléfono Fijo", 250},
    {Tipo::C, "Teléfono Celular", 251},
    {Tipo::H, "Datos del Representante Legal", 0},
    {Tipo::C, "Tipo de Documento", 225},
    {Tipo::C, "Número de Documento", 226},
    {Tipo::N, "Apellidos", 817},
    {Tipo::N, "Nombres", 818},
    {Tipo::H, "Instrumentos financieros derivados", 0},
    {Tipo::ASiNo, "Pérdida del ejerc. por inst. finan. deriv. con fines distintos a los de cobertura", 661},
    {Tipo::A, "Arrastre de pérdidas del ejercicio %1", 662},
    {Tipo::H, "Empresa Constructora con Opciones - Art. 63 del Impuesto a la Renta", 0},
    {Tipo::A, "Empresas Constructoras con opciones Metodo de Determinacion de la Renta Bruta ", 293},
    {Tipo::C, "Número de vehículos Máximo Permitidos", 701},
    {Tipo::C, "Porcentaje de Determinación del Gasto Máximo Deducible ", 702},
    {Tipo::C, "Máximo Deducible", 703},
    {Tipo::C, "Adición por exceso de gastos", 704},
    {Tipo::C, "Ingresos Netos Anuales del Ejercicio Anterior", 705},
    {Tipo::C, "Ingresos de Empresas que recién inician actividades ", 706},
    {Tipo::C, "Ingresos Netos Anuales devengados en el ejercicio anterior", 707},
    {Tipo::C, "Ingresos Netos provenientes de la enajenación de activos fijos", 708},
    {Tipo::C, "Ingresos NO habituales al giro del negocio", 709},
    {Tipo::C, "Número TOTAL de Vehículos de propiedad y/o en posesión de la Empresa ", 710},
    {Tipo::C, "Número TOTAL de Vehículos asignados a activ. de dirección, repres. y Admin.", 711},
    {Tipo::C, "Total de Gastos Contabilizados de cada uno de los vehículos sustituidos ", 712},
    {Tipo::C, "Fecha de Inicio de actividades ", 713},
};

void Escribe(Rejilla& r, const Fila& f) {
    const QString etiqueta = QString::fromUtf8(f.etiqueta).replace(QStringLiteral("%1"), sEjercicio);
    const QString& valor = aValorCasilla[f.casilla];
    switch (f.tipo) {
    case Tipo::H: r.Titulo(etiqueta); break;
    case Tipo::HNormal:
        AgregaPos(300, r.y, etiqueta, false, 8, r.hoja);
        AgregaCuadro(150, r.t, 11000, r.t + 270, r.hoja);
        r.Siguiente();
        break;
    case Tipo::A: r.Respuesta(etiqueta, valor); break;
    case Tipo::ASiNo: r.Respuesta(etiqueta, Respuestas::SiNo(valor)); break;
    case Tipo::C: r.Casilla(etiqueta, f.casilla); break;
    case Tipo::N:
        AgregaPos(300, r.y, etiqueta, false, 8, r.hoja);
        AgregaCuadro(150, r.t, 11000, r.t + 270, r.hoja);
        AgregaPos(8950, r.y, oUtilidad.AlineaDerecha(valor, 16), false, 8, r.hoja);
        AgregaCuadro(8900, r.t, 11000, r.t + 270, r.hoja);
        r.Siguiente();
        break;
    case Tipo::E: {
        QString correo;
        for (int c = f.casilla; c < f.casilla + 6; ++c) correo += aValorCasilla[c];
        AgregaPos(300, r.y, etiqueta, false, 8, r.hoja);
        AgregaCuadro(150, r.t, 11000, r.t + 270, r.hoja);
        // An address too long for its column moves left, as far as the end of
        // its label, and only then gets smaller: it prints whole in its row.
        const int desde = 300 + AjusteColumna::Ancho(etiqueta, 8) + 200;
        const int x = qBound(desde, 11000 - 48 - AjusteColumna::Ancho(correo, 8), 9000);
        AgregaEnCaja(x, r.y, x == 9000 ? oUtilidad.AlineaIzquierda(correo, 80) : correo, false, 8, r.hoja, 11000, r.t,
                     r.t + 270);
        r.Siguiente();
        break;
    }
    }
}

void CabeceraNoDomiciliados(const Rejilla& r) {
    const int h = r.hoja;
    auto P = [h](int x, int y, const char* t, bool negrita = false) {
        AgregaPos(x, y, QString::fromUtf8(t), negrita, 8, h);
    };
    auto C = [h](int x1, int y1, int x2, int y2) { AgregaCuadro(x1, y1, x2, y2, h); };
    P(300, 350, "GASTOS REALIZADOS CON NO DOMICILIADOS ", true);
    C(150, 300, 11000, 570);
    P(700, 620, "Tipo de Renta");
    C(150, 570, 3350, 1110);
    P(6500, 620, "Domicilio");
    C(3350, 570, 11000, 1110);
    C(3350, 840, 11000, 1110);
    C(3350, 840, 6500, 1110);
    P(4400, 890, "Pais");
    P(8100, 890, "Dirección");
    C(150, 1110, 11000, 1650);
    P(1200, 1160, "Identificación Tributaria");
    C(150, 1110, 5000, 1650);
    P(6300, 1160, "Gastos realizados con No Domiciliados (solo");
    P(7300, 1430, "mayores a 3 UIT)");
    C(3000, 1650, 11000, 2190);
    C(150, 1650, 3000, 2190);
    P(1300, 1700, "Tipo");
    P(1050, 1970, "Documento");
    P(5100, 1970, "del No Domiciliado");
    P(3350, 1700, "Nro. Documento");
    C(150, 1650, 5000, 2190);
    P(5100, 1700, "Nombre o Razón Social ");
    P(8500, 1700, "Importe del gasto S/ ");
}

QString Direccion(const QSqlQuery& q) {
    return ComponeDireccion([&](const char* columna) { return Reporte::Campo(q, columna); });
}

void ImprimeNoDomiciliados(Rejilla& r) {
    AgregaPos(0, 0, QStringLiteral("pNuevaHoja"), false, 8, ++r.hoja);
    CabeceraNoDomiciliados(r);
    r.y = 1970;
    r.t = 1920;
    QVariantList v;
    sSql = QStringLiteral("SELECT * FROM ") + Reporte::Tabla(QStringLiteral("FQVUNODOMIC")) + Reporte::Filtro(&v) +
           QStringLiteral(" ORDER BY 1");
    QSqlQuery q = Reporte::Consulta(sSql, v);
    const Conteos::Paginado& paginado = Conteos::DeLista(&FlagsListados::bHayNoDomic).paginado;
    Decimal total;
    int registro = 1;
    while (q.next()) {
        if (paginado.AbreHoja(registro)) {
            AgregaPos(0, 0, QStringLiteral("pNuevaHoja"), false, 8, ++r.hoja);
            r.Reinicia();
        }
        auto P = [&](int x, const QString& t) { AgregaPos(x, r.y, t, false, 8, r.hoja); };
        r.Siguiente();
        P(250, oUtilidad.AlineaIzquierda(DescParam(QStringLiteral("604"), Reporte::Campo(q, "tip_renta"), 20, 1), 25));
        P(3400, oUtilidad.AlineaIzquierda(DescParam(QStringLiteral("976"), Reporte::Campo(q, "cod_pais"), 27, 1), 25));
        P(6700, oUtilidad.AlineaIzquierda(Direccion(q), 30));
        r.Siguiente();
        const QString monto = Reporte::Campo(q, "mto_no_retencion");
        P(1000, oUtilidad.AlineaIzquierda(Reporte::Campo(q, "tipo_doc"), 2));
        P(3200, oUtilidad.AlineaIzquierda(Reporte::Campo(q, "nro_doc"), 15));
        P(5000, oUtilidad.AlineaIzquierda(Reporte::Campo(q, "referencia").left(25), 25));
        P(7500, oUtilidad.AlineaDerecha(Vb::Formato(Reporte::Campo(q, "mto_tasa"), QStringLiteral("##0.#0")), 6));
        P(9000, oUtilidad.AlineaDerecha(Vb::Formato(monto, QStringLiteral("###,###,###,###")), 15));
        total = total + Vb::ANumero(Vb::Formato(monto, QStringLiteral("##############0")));
        ++registro;
    }
    r.Siguiente();
    r.Siguiente();
    AgregaPos(300, r.y, QStringLiteral("TOTALES:"), false, 8, r.hoja);
    AgregaPos(7500, r.y, oUtilidad.AlineaDerecha(Vb::Formato(total, QStringLiteral("###,###,###,##0")), 15), false, 8,
              r.hoja);
}

}  // namespace

namespace Reporte {

void ImprimeInformacionComplementaria(Rejilla& r) {
    r.Titulo(QStringLiteral("7.-  INFORMACIÓN COMPLEMENTARIA"), 9);
    for (const Fila& f : kFilas) Escribe(r, f);
    if (gFlags.bHayNoDomic) ImprimeNoDomiciliados(r);
}

}  // namespace Reporte
