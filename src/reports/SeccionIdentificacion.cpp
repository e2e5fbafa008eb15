// Section 6 of the declaration report (identification answers, donations)
// and the first blocks of the complementary sheet.
#include <QSqlQuery>

#include "Conteos.h"
#include "Escritor.h"
#include "EstadoImpresion.h"
#include "Globales.h"
#include "Parametros.h"
#include "Rejilla.h"
#include "ReporteDeclaracion.h"
#include "Ubigeo.h"
#include "Utilitarios.h"
#include "Vb.h"

namespace {

enum class Tipo { H, A, C, Ubigeo, Arrastre };
using Mapa = QString (*)(const QString&);
struct Pregunta {
    Tipo tipo;
    const char* etiqueta;
    int casilla;
    Mapa mapa;
};

using namespace Respuestas;

// "%1" in a label stands for the exercise year.
const Pregunta kIdentificacion[] = {
    {Tipo::H, "DATOS GENERALES", 0, nullptr},
    {Tipo::A, "Régimen", 213, Regimen},
    {Tipo::A, "Está exonerado totalmente del Impuesto a la Renta por alguna norma legal", 803, SiNo},
    {Tipo::C, "Base Legal de la Exoneración", 210, nullptr},
    {Tipo::C, "Otros-Especifique", 216, nullptr},
    {Tipo::A, "¿Está inafecto al Impuesto a la Renta por alguna norma legal?", 217, SiNo},
    {Tipo::C, "Base Legal", 221, nullptr},
    {Tipo::C, "Otros-Especifique", 222, nullptr},
    {Tipo::A, "Convenio de Estabilidad", 804, SiNo},
    {Tipo::C, "Número de Orden del Formulario con el que comunica el convenio", 224, nullptr},
    {Tipo::A, "¿ Esta autorizado a llevar contabilidad en M.E. ?", 813, SiNo},
    {Tipo::A, "La Presente Declaración está expresada en: ", 816, Moneda},
    // The rectification answer is stored in casilla 805.
    {Tipo::A, "La presente declaración rectifica o sustituye a otra", 805, SiNo},
    {Tipo::A, "ITF por regularizar", 878, SiNo},
    {Tipo::A, "Balance de Comprobación", 821, SiNo},
    {Tipo::Arrastre, "Sistema de arrastre de pérdidas del ejercicio %1", 880, nullptr},
    {Tipo::H, "REGIMEN DE LA AMAZONIA", 0, nullptr},
    {Tipo::A, "Acogimiento a la Ley de la Amazonía", 810, SiNoBlanco},
    {Tipo::A, "Contribuyente Ubicado en la Amazonía", 809, SiNoBlanco},
    {Tipo::H, "Domicilio Fiscal", 0, nullptr},
    {Tipo::A, "Domicilio Fiscal ubicado en la Amazonía junto con su Administración y Contabilidad", 860, SiNoBlanco},
    {Tipo::A, "Zona a la que corresponde la ubicación de su domicilio", 811, Zona},
    {Tipo::C, "Ubicación Geográfica de su Domicilio Fiscal", 812, nullptr},
    {Tipo::Ubigeo, "Descripción de Ubicación Geográfica de su Domicilio Fiscal", 812, nullptr},
    {Tipo::H, "Registros Públicos", 0, nullptr},
    {Tipo::C, "Oficina Registral", 280, nullptr},
    {Tipo::C, "Tomo o Ficha", 281, nullptr},
    {Tipo::C, "Folio", 282, nullptr},
    {Tipo::C, "Asiento", 283, nullptr},
    {Tipo::H, "Activos Fijos", 0, nullptr},
    {Tipo::C, "Monto de Activos Fijos al 31/12/%1 ubicados en la Amazonía", 223, nullptr},
    {Tipo::H, "BENEFICIOS TRIBUTARIOS", 0, nullptr},
    {Tipo::A, "Está acogido a Beneficios Tributarios", 802, SiNo},
    {Tipo::C, "Rubro del beneficio", 199, nullptr},
    {Tipo::C, "Otros-Especifique", 201, nullptr},
    {Tipo::H, "DONACIONES", 0, nullptr},
    {Tipo::A, "¿Está deduciendo gastos por concepto de donaciones según las normas vigentes?", 819, SiNo},
    {Tipo::C, "Inf. Donaciones:", 227, nullptr},
};

const Pregunta kMineriaReorgItan[] = {
    {Tipo::H, "MINERIA E HIDROCARBUROS", 0, nullptr},
    {Tipo::H, "Minería D.S. 014-92-EM", 0, nullptr},
    {Tipo::A, "¿Cuenta con concesiones mineras de labor general o transporte minero?", 822, SiNo},
    {Tipo::C, "Cantidad de concesiones y otras actividades no vinculadas con inversiones est.", 228, nullptr},
    {Tipo::C, "Cantidad de concesiones y otras actividades vinculadas con inversiones estab.", 238, nullptr},
    {Tipo::H, "Hidrocarburos Ley 26221", 0, nullptr},
    {Tipo::A, "¿Cuenta con Concesiones Mineras (D.S. 024-93-EM) ?", 820, SiNo},
    {Tipo::C, "Cantidad de contratos", 275, nullptr},
    {Tipo::C, "Cantidad de actividades relacionadas", 276, nullptr},
    {Tipo::C, "Cantidad de otras actividades relacionadas", 277, nullptr},
    {Tipo::H, "REORGANIZACION DE SOCIEDADES", 0, nullptr},
    {Tipo::A, "¿Ha participado en un proceso de reorganización de sociedades durante el %1?", 823, SiNo},
    {Tipo::C, "Tipo de reorganización", 233, nullptr},
    {Tipo::C, "Fecha de reorganización", 239, nullptr},
    {Tipo::C, "Empresas participantes", 278, nullptr},
    {Tipo::H, "ITAN", 0, nullptr},
    {Tipo::A, "¿ Ha presentado el Formulario Virtual - ZOV QVD del ITAN ?", 824, SiNo},
    {Tipo::A, "¿Presentó Anexo aprobado por el Reg. del ITAN ( D.S.N° 025-2005 EF)?", 825, SiNo},
    {Tipo::A, "Los pagos del ITAN son utilizados como gasto", 826, SiNo},
    {Tipo::A, "Los pagos del ITAN son utilizados como crédito", 828, SiNo},
};

QString DescripcionUbigeo(const QString& codigo) {
    if (codigo.trimmed().isEmpty()) return QString();
    return DesDepartamento(codigo).trimmed() + QStringLiteral(" - ") + DesProvincia(codigo).left(25).trimmed() +
           QStringLiteral(" - ") + DesDistrito(codigo).trimmed();
}

// Casilla 239 holds yyyymmdd; it prints as dd/mm/yyyy.
QString FechaReorganizacion(const QString& v) {
    return v.right(2) + QStringLiteral("/") + v.mid(4, 2) + QStringLiteral("/") + v.left(4);
}

void Escribe(Rejilla& r, const Pregunta& p) {
    const QString etiqueta = QString::fromUtf8(p.etiqueta).replace(QStringLiteral("%1"), sEjercicio);
    const QString& valor = aValorCasilla[p.casilla];
    switch (p.tipo) {
    case Tipo::H: r.Titulo(etiqueta); break;
    case Tipo::A: r.Respuesta(etiqueta, p.mapa(valor)); break;
    case Tipo::Arrastre: r.Respuesta(etiqueta, Arrastre(valor), !valor.trimmed().isEmpty()); break;
    case Tipo::C:
        if (p.casilla == 239)
            r.CasillaTexto(etiqueta, p.casilla, FechaReorganizacion(valor), !valor.isEmpty());
        else
            r.Casilla(etiqueta, p.casilla);
        break;
    case Tipo::Ubigeo:
        r.Descripcion(etiqueta, oUtilidad.AlineaDerecha(DescripcionUbigeo(valor).left(40), 40));
        break;
    }
}

// A sent copy stores the modalities of these donation types in the old
// numbering; they are looked up in the current one.
QString Modalidad(const QString& tipo, const QString& modalidad) {
    static const QStringList tiposViejos = {"A", "B", "B1", "B2", "C", "D", "E"};
    if (!bHistoricoReporte || !tiposViejos.contains(tipo.trimmed())) return modalidad;
    static const int kMapa[] = {0, 1, 4, 5, 6, 7, 8, 9, 2, 3};
    const int m = static_cast<int>(Vb::Val(modalidad.trimmed()));
    return m >= 1 && m <= 9 ? QString::number(kMapa[m]) : QString();
}

void CabeceraDonaciones(Rejilla& r, int hoja) {
    r.NuevaHoja(hoja, true);
    auto P = [&](int x, int y, const char* texto, bool negrita = false) {
        AgregaPos(x, y, QString::fromUtf8(texto), negrita, 8, r.hoja);
    };
    P(200, 350, "DETALLE DE DONACIONES", true);
    AgregaCuadro(150, 300, 13500, 570, r.hoja);
    P(150, 620, " Tipo de");
    P(200, 890, "Donación");
    P(2150, 620, " Modalidad de");
    P(2200, 890, "Donación");
    P(4200, 620, "Tipo y Número Doc.");
    P(4200, 890, "del Donatario");
    AgregaCuadro(150, 570, 13500, 1110, r.hoja);
    P(6300, 620, "Nombre o denominación del donatario");
    P(10600, 620, "Fecha de");
    P(10600, 890, "Donación");
    P(12100, 620, "Monto de");
    P(12100, 890, "la Donación");
    r.y = 1160;
}

void ImprimeDonaciones(Rejilla& r) {
    QVariantList v;
    const QString sql = QStringLiteral("SELECT * FROM ") + Reporte::Tabla(QStringLiteral("FQVXDONAC")) + Reporte::Filtro(&v);
    v[0] = sRucActual.trimmed();
    QSqlQuery q = Reporte::Consulta(sql, v);
    const Conteos::Paginado& paginado = Conteos::DeLista(&FlagsListados::bHayDonac).paginado;
    CabeceraDonaciones(r, 4);
    int fila = 0;
    while (q.next()) {
        // A full sheet goes on on the next one, headings repeated.
        if (paginado.AbreHoja(++fila)) CabeceraDonaciones(r, r.hoja + 1);
        const QString tipo = Reporte::Campo(q, "TIP_DONACION");
        const QString tipoDoc = Reporte::Campo(q, "tip_documento");
        auto P = [&](int x, const QString& texto) { AgregaPos(x, r.y, texto, false, 8, r.hoja); };
        P(250, oUtilidad.AlineaDerecha(DescParam(QStringLiteral("863"), tipo, 15, 1), 1));
        P(2250, oUtilidad.AlineaDerecha(
                    DescParam(QStringLiteral("862"), Modalidad(tipo, Reporte::Campo(q, "TIP_MODALIDAD")), 15, 1), 1));
        P(4250, oUtilidad.AlineaDerecha(DescParam(QStringLiteral("044"), tipoDoc, 10, 32), 7));
        P(4750, oUtilidad.AlineaDerecha(Reporte::Campo(q, "num_documento"), 12));
        P(6300, Reporte::Campo(q, "des_nom_razon"));
        P(10400, oUtilidad.AlineaDerecha(Vb::IsoADma(Reporte::Campo(q, "fec_donacion")), 12));
        // An amount wider than its column ends at the table's edge, from
        // after the widest date on.
        AgregaEnCelda(12100, r.y,
                      oUtilidad.AlineaDerecha(
                          Vb::Formato(Reporte::Campo(q, "mto_donacion"), QStringLiteral("###,###,##0")), 12),
                      false, 8, r.hoja, 11600, 13500, r.y - 50, r.y + 220);
        r.y += 270;
    }
}

}  // namespace

void ImprimeIdentificacion() {
    Rejilla r;
    r.hoja = 3;
    AgregaPos(0, 0, QStringLiteral("pNuevaHoja"), false, 8, 3);
    r.Titulo(QStringLiteral("6.-  IDENTIFICACION"), 9);
    for (const Pregunta& p : kIdentificacion) Escribe(r, p);
    if (aValorCasilla[819] == QLatin1String("1")) ImprimeDonaciones(r);
    iHojaReporte = static_cast<short>(r.hoja);
}

namespace Reporte {

void ImprimeMineriaReorgItan(Rejilla& r) {
    for (const Pregunta& p : kMineriaReorgItan) Escribe(r, p);
}

}  // namespace Reporte
