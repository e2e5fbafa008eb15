// Sheet four of the preview: identification and complementary information.
#include "HojasPrevia.h"
#include "Rutinas.h"
#include "Ubigeo.h"
#include "Utilitarios.h"
#include "Vb.h"

namespace {

enum class Forma {
    Titulo,      // section title, bold, size 9
    Encabezado,  // a heading across the sheet, bold as the row says
    Respuesta,   // label and an answer at 9000
    Numerada,    // label, casilla number and value at 9000
    SinNumero,   // label and value at 8950
    Ancha,       // label and a value of 40 characters at 6700, no box of its own
};

struct Fila {
    Forma forma;
    const char* etiqueta;
    QString valor;  // as drawn before its alignment
    int casilla = 0;
    bool negrita = false;
};

QString DosVias(const QString& copia, const char* si = "SI", const char* no = "NO") {
    return QString::fromUtf8(copia == QLatin1String("1") ? si : no);
}
QString TresVias(const QString& copia) {
    if (copia.isEmpty()) return QStringLiteral(" ");
    return copia == QLatin1String("1") ? QStringLiteral("SI") : QStringLiteral("NO");
}
QString Zona(const QString& copia) {
    if (copia.isEmpty()) return QStringLiteral(" ");
    return copia == QLatin1String("0") ? QStringLiteral("ZONA 1") : QStringLiteral("ZONA 2");
}

// "DEPARTAMENTO - PROVINCIA - DISTRITO" of a ubigeo code, blank for a blank code.
QString DescripcionUbigeo(const QString& codigo) {
    if (codigo.trimmed().isEmpty()) return QString();
    return DesDepartamento(codigo).trimmed() + QStringLiteral(" - ") +
           DesProvincia(codigo).left(25).trimmed() + QStringLiteral(" - ") + DesDistrito(codigo).trimmed();
}

}  // namespace

namespace {

// Section 5: general data, the Amazonía regime, the fiscal domicile, the
// public registry and the fixed assets in the Amazonía.
std::vector<Fila> Seccion5(const HojasPrevia& p) {
    const auto& a = p.aCasillaPrevia;
    auto Plano = [](const QString& v) { return oUtilidad.AlineaDerecha(v, 16); };
    return {
        {Forma::Titulo, "5.-  IDENTIFICACION", {}},
        {Forma::Encabezado, "DATOS GENERALES", {}, 0, true},
        {Forma::Respuesta, "Está acogido a Beneficios Tributarios", Plano(DosVias(p.sCas802))},
        {Forma::Respuesta, "Está exonerado totalmente del Impuesto a la Renta por alguna norma legal",
         Plano(DosVias(p.sCas803))},
        {Forma::Respuesta, "Es productor agrario cuyas ventas anuales no superan las 50 UITs",
         Plano(DosVias(p.sCas820))},
        {Forma::Numerada, "Base Legal de la Exoneración", Plano(a[210]), 210},
        // A stored date that does not read as one prints blank.
        {Forma::Numerada, "Fecha de Presentación del formulario", Plano(FormatoFecha(a[221])), 221},
        {Forma::Respuesta, "Convenio de Estabilidad", Plano(DosVias(p.sCas804))},
        {Forma::Numerada, "Número de Orden del Formulario con el que comunica el convenio", Plano(a[224]),
         224},
        {Forma::Respuesta, "Condición de domicilio",
         Plano(DosVias(p.sCas807, "DOMICILIADO", "NO DOMICILIADO"))},
        {Forma::Respuesta, "La presente declaración rectifica o sustituye a otra",
         Plano(DosVias(p.sNOrdenR))},
        {Forma::Encabezado, "REGIMEN DE LA AMAZONIA", {}, 0, true},
        {Forma::Respuesta, "Acogimiento a la Ley de la Amazonía", Plano(TresVias(p.sCas810))},
        {Forma::Respuesta, "Contribuyente Ubicado en la Amazonía", Plano(TresVias(p.sCas809))},
        {Forma::Encabezado, "Domicilio Fiscal", {}, 0, true},
        {Forma::Respuesta,
         "Domicilio Fiscal ubicado en la Amazonía junto con su Administración y Contabilidad",
         Plano(TresVias(p.sCas860))},
        {Forma::Respuesta, "Zona a la que corresponde la ubicación de su domicilio", Plano(Zona(p.sCas811))},
        {Forma::Numerada, "Ubicación Geográfica de su Domicilio Fiscal", Plano(a[812]), 812},
        {Forma::Ancha, "Descripción de Ubicación Geográfica de su Domicilio Fiscal",
         oUtilidad.AlineaDerecha(DescripcionUbigeo(a[812]).left(40), 40)},
        {Forma::Encabezado, "Registros Públicos", {}, 0, true},
        {Forma::Numerada, "Oficina Registral", Plano(a[280]), 280},
        {Forma::Numerada, "Tomo o Ficha", Plano(a[281]), 281},
        {Forma::Numerada, "Folio", Plano(a[282]), 282},
        {Forma::Numerada, "Asiento", Plano(a[283]), 283},
        {Forma::Encabezado, "Activos Fijos", {}, 0, true},
        {Forma::Numerada, "Monto de Activos Fijos al 31/12/2006 ubicados en la Amazonía", Plano(a[223]), 223},
    };
}

// Section 6 down to the investment in the Amazonía: the accountant and the
// legal representative.
std::vector<Fila> Seccion6(const HojasPrevia& p) {
    const auto& a = p.aCasillaPrevia;
    auto Plano = [](const QString& v) { return oUtilidad.AlineaDerecha(v, 16); };
    return {
        {Forma::Titulo, "6.-  INFORMACIÓN COMPLEMENTARIA", {}},
        {Forma::Encabezado, "INFORMACIÓN GENERAL", {}, 0, true},
        {Forma::Encabezado, "Datos del Contador", {}, 0, false},
        {Forma::SinNumero, "Apellidos", Plano(p.sCas815)},
        {Forma::SinNumero, "Nombres", Plano(p.sCas814)},
        {Forma::Numerada, "Código de zona de la colegiatura o registro",
         Plano(Vb::Formato(a[209], QStringLiteral("0#"))), 209},
        {Forma::Numerada, "RUC", Plano(a[208]), 208},
        {Forma::Numerada, "C. P. C.  Nro.", Plano(a[211]), 211},
        {Forma::Numerada, "C. M. A.  Nro.", Plano(a[212]), 212},
        {Forma::Encabezado, "Datos del Representante Legal", {}, 0, true},
        {Forma::Numerada, "Tipo de Documento", Plano(a[225]), 225},
        {Forma::Numerada, "Número de Documento", Plano(a[226]), 226},
        {Forma::SinNumero, "Apellidos", Plano(a[817])},
        {Forma::SinNumero, "Nombres", Plano(a[818])},
    };
}

}  // namespace

void HojasPrevia::pHoja4() {
    const int h = 3;
    int y = 350, t = 300;
    Salto();
    std::vector<Fila> filas = Seccion5(*this);
    const std::vector<Fila> seis = Seccion6(*this);
    filas.insert(filas.end(), seis.begin(), seis.end());
    for (const Fila& f : filas) {
        const QString etiqueta = QString::fromUtf8(f.etiqueta);
        switch (f.forma) {
            case Forma::Titulo:
                Titulo(etiqueta, true, 9, y, t, h);
                break;
            case Forma::Encabezado:
                Titulo(etiqueta, f.negrita, iTamanoLetra, y, t, h);
                break;
            case Forma::Numerada:
                FilaCasilla(etiqueta, f.casilla, f.valor, y, t, h);
                break;
            case Forma::Respuesta:
            case Forma::SinNumero:
                // An answer stands at 9000, a value without number 50 twips to its left.
                Texto(300, y, etiqueta, h);
                Caja(150, t, 11000, t + 270, h);
                Texto(f.forma == Forma::Respuesta ? 9000 : 8950, y, f.valor, h);
                Caja(8900, t, 11000, t + 270, h);
                break;
            case Forma::Ancha:
                Texto(300, y, etiqueta, h);
                Caja(150, t, 11000, t + 270, h);
                Texto(6700, y, f.valor, h);
                break;
        }
        y += 270;
        t += 270;
    }
    InversionAmazonia(y, t);
}

void HojasPrevia::InversionAmazonia(int y, int t) {
    const int h = 3;
    // The investment in the Amazonía: its total and two principal beneficiaries.
    Texto(300, y, QStringLiteral("Inversión en la Amazonía"), true, iTamanoLetra, h);
    Caja(150, t, 11000, t + 540, h);
    y += 270;
    t += 270;
    Texto(7000, y, QStringLiteral("RUC"), h);
    Caja(6000, t, 8500, t + 270, h);
    Texto(9500, y, QStringLiteral("MONTO"), h);
    Caja(8500, t, 11000, t + 270, h);
    y += 270;
    t += 270;
    Texto(300, y, QStringLiteral("TOTAL INVERSION"), h);
    Caja(150, t, 6000, t + 270, h);
    Texto(8550, y, QStringLiteral("230"), h);
    Caja(8500, t, 8900, t + 270, h);
    Texto(9000, y, Monto(230), h);
    Caja(8900, t, 11000, t + 270, h);
    for (const auto& [ruc, monto] : {std::pair{231, 234}, std::pair{232, 235}}) {
        y += 270;
        t += 270;
        FilaValores(QStringLiteral("RUC principales beneficiarios y Monto invertido"), ruc,
                    oUtilidad.AlineaDerecha(aCasillaPrevia[ruc], 16), monto, Monto(monto), y, t, h);
    }
    y += 270;
    t += 270;
    Titulo(QStringLiteral("Ingresos Anuales Atribuidos"), true, iTamanoLetra, y, t, h);
}
