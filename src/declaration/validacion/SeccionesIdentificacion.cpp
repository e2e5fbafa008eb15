// General data, rectification, contracts, exonerations, mining, hydrocarbons,
// reorganisation and ITAN: the identification sections of the run.
#include "Base.h"
#include "casillas/DetCasillas.h"
#include "Globales.h"
#include "Mensajes.h"
#include "Parametros.h"
#include "Utilitarios.h"
#include "Validacion.h"
#include "Validaciones.h"
#include "Vb.h"

using Validacion::ConSigno;

namespace {
QString S(const char* t) { return QString::fromUtf8(t); }
const QString kMina = S("Identificación - Minería e Hidrocarburos : ");
const QString kReorg = S("Identificación - Reorganización de Sociedades / ITAN : ");
const QString kExo = S("Identificación - Exoneraciones y convenios : ");
const QString kInfo = S("Información complementaria - Información General : ");

// The e-mail rule of the accountant's addresses, on the untrimmed text.
bool CorreoMal(const QString& t) {
    if (t.isEmpty()) return false;
    const int arroba = t.indexOf(QLatin1Char('@'));
    if (arroba <= 0 || arroba == t.size() - 1) return true;
    const int punto = t.indexOf(QLatin1Char('.'));
    if (punto >= 0 && punto == t.size() - 1) return true;
    return !t.trimmed().isEmpty() && !ValidaCorreo(t);
}
}  // namespace

bool ValidacionDeclaracion::DatosGenerales() {
    if (Sel(QStringLiteral("OpRegRenta(2)"))) {
        const Decimal limite = Decimal(1700) * Vb::ValDec(ObtieneUIT(sEjercicio));
        v.Calcular113();
        // A rectification of the ITF alone stores none of these figures: its
        // check reads the income the stored return holds, nil, so that the
        // save's verdict and "Validar" stay the same after a reopen.
        const Decimal ingresos = SoloITF() ? Decimal(0)
                                         : Monto(463).Abs() + Monto(473).Abs() + Monto(475).Abs() +
                                               Validacion::Monto(aDetCasillas(477, 432)).Abs() + Monto(481).Abs();
        if (limite < ingresos) {
            if (Vb::Val(modo_) == 2)
                Mensajes::Muestra(S("Sus ingresos superan las 1700 UIT, usted debe declarar en el Régimen General."),
                                  Msg::Critico);
            if (Mal(S("Identificación - Datos generales : Sus ingresos superan las 1700 UIT, usted debe declarar en el "
                      "Régimen General.")))
                return true;
        }
    }
    const auto largo = [this](const char* c, int max) {
        const int n = v.Texto(QLatin1String(c)).size();
        return n >= 1 && n <= max;
    };
    return Corre({
        {[&] { return largo("txtTelCon(0)", 5); },
         kInfo + S("Ingrese correctamente el número de teléfono fijo del contador")},
        {[&] { return largo("txtTelCon(1)", 8); },
         kInfo + S("Ingrese correctamente el número de celular del contador")},
        {[&] { return CorreoMal(v.Texto(QStringLiteral("txtcorreo(0)"))); },
         kInfo + S("Información de correo incorrecta, corregir ")},
        {[&] { return CorreoMal(v.Texto(QStringLiteral("txtcorreo(1)"))); },
         kInfo + S("Información de correo incorrecta, corregir ")},
        {[&] {
             return Sel(QStringLiteral("OptRectifica(1)")) && v.Marca(QStringLiteral("ChkRenta")) == 0 &&
                    v.Marca(QStringLiteral("ChkITF")) == 0;
         },
         S("Identificación-Rectificatoria : Indique el concepto que está rectificando. ")},
    });
}

bool ValidacionDeclaracion::Exoneraciones() {
    const auto suma = [this](int caja, int a, int b) {
        return !Validacion::ComparaCasAsis(v.Casilla(caja), aDetCasillas2(caja, a), aDetCasillas2(caja, b)).isEmpty();
    };
    const auto sinResp = [this](const char* opt, int habil, int a = 0, int b = 1) {
        return SinRespuesta(QLatin1String(opt), a, b) &&
               v.Habilitado(QStringLiteral("%1(%2)").arg(QLatin1String(opt)).arg(habil));
    };
    const auto vaciaHabil = [this](int n) { return Vacia(n) && v.CasillaHabilitada(n); };
    const QString benef = v.Texto(QStringLiteral("cboBeneficiosTrib"));
    if (Corre({
            {[&] { return suma(461, 670, 671); },
             S("Estados Financieros: El valor de la casilla 461 no coincide con la suma de la casilla 670 y 671")},
            {[&] { return suma(475, 672, 673); },
             S("Estados Financieros: El valor de la casilla 475 no coincide con la suma de la casilla 672 y 673")},
            {[&] { return suma(476, 674, 675); },
             S("Estados Financieros: El valor de la casilla 476 no coincide con la suma de la casilla 674 y 675")},
            {[&] { return SinRespuesta(QStringLiteral("OptActEco")); },
             S("Indique si ha obtenido ingresos al 31 de diciembre del ") + sEjercicio +
                 S(" iguales o superiores a S/  1'185,000 (300 UIT) y se encuentra obligado a declarar el Balance "
                   "de Comprobación según la Resolución de Superintendencia que aprueba el presente formulario.")},
            {[&] { return Sel(QStringLiteral("OptColab(1)")) && v.FilasLista(QStringLiteral("dtaColabEmpresarial")) == 0; },
             S("Identificación - Contratos de colaboración : Si ha seleccionado Si a la pregunta ¿Forma parte de un "
               "contrato de colaboración empresarial sin contabilidad independiente?, debe registrar los contratos "
               "de colaboración empresarial.")},
        }))
        return true;
    if (Contratos()) return true;
    const bool exonera = Sel(QStringLiteral("OptTipoCont(1)"));
    const bool inafecto = Sel(QStringLiteral("OptInafectacion(1)"));
    const bool beneficio = Sel(QStringLiteral("OptBeneficiosTrib(1)"));
    return Corre({
        {[&] { return sinResp("OptBeneficiosTrib", 0); },
         S("Identificación-Exoneración, Convenios, Otros : Indique si esta acogido o no a Beneficios Tributarios ")},
        {[&] { return sinResp("OptTipoCont", 1); },
         kExo + S("Indique si está exonerado totalmente del Impuesto a la Renta por alguna norma legal.")},
        {[&] { return exonera && v.Texto(QStringLiteral("cboBaseLegalExonera")).trimmed().isEmpty(); },
         kExo + S("Seleccione la base legal de la Exoneración.")},
        {[&] { return exonera && vaciaHabil(216); }, kExo + S("Especifique Otros tipos de base legal.")},
        {[&] { return sinResp("OptInafectacion", 1); },
         kExo + S("Indicar si está Inafecto al Impuesto a la Renta por alguna norma legal.")},
        {[&] { return inafecto && v.Texto(QStringLiteral("cboBaseLegalInafecta")).trimmed().isEmpty(); },
         kExo + S("Seleccione la base legal de inafectación.")},
        {[&] { return inafecto && vaciaHabil(222); }, kExo + S("Especifique Otros tipos de base legal de inafectación.")},
        {[&] { return sinResp("OptDonaciones", 0); },
         kExo + S("Indicar si está deduciendo gastos por concepto de donaciones según lo dispuesto en el literal x) "
                  "del artículo 37° del TUO del Impuesto a la Renta.")},
        {[&] { return Sel(QStringLiteral("OptDonaciones(1)")) && SinDetalleDonaciones(); },
         kExo + S("Registre información de detalle de Donaciones.")},
        {[&] { return sinResp("OptConvEstab", 0); }, kExo + S("Indique si tiene o no convenio de estabilidad.")},
        {[&] {
             const QString t = v.Casilla(224);
             return Sel(QStringLiteral("OptConvEstab(1)")) && (t.trimmed().isEmpty() || t.size() < 8 || t.size() > 10);
         },
         kExo + S("Registre correctamente el número de orden del formulario con el que comunicó el Convenio de "
                  "Estabilidad.")},
        {[&] { return sinResp("OptContMonExt", 0); },
         kExo + S("Indique si está autorizado a llevar Contabilidad en Moneda Extranjera.")},
        {[&] { return sinResp("OptDecPagMonExt", 2, 1, 2); },
         kExo + S("Indique si está autorizado a presentar sus Declaraciones de Tributos en Moneda Extranjera.")},
        {[&] { return sinResp("OptBeneficiosTrib", 0); },
         kExo + S("Indique si esta acogido o no a Beneficios Tributarios.")},
        {[&] { return beneficio && benef.isEmpty(); }, kExo + S("Selecciones el rubro del beneficio.")},
        {[&] {
             return beneficio && !benef.isEmpty() && Vb::Right(benef, 10).trimmed() == QLatin1String("9") &&
                    vaciaHabil(201);
         },
         kExo + S("Especifique Otros rubros del beneficio.")},
    });
}

// Every contract's participants must add up to 100 %, whatever the answer to
// the contracts question (the rows may come from an import).
bool ValidacionDeclaracion::Contratos() {
    const QVariantList clave{RucValidacion(), sEjercicio, sCodFormulario};
    const char* filtro = " WHERE tip_doc_d=6 AND doc_id_d=? AND periodo=? AND formulario=?";
    QStringList contratos;
    QSqlQuery q = dbBase.Consulta(QStringLiteral("SELECT cod_contrato FROM TMPFQVUCOLCAB") + QLatin1String(filtro) +
                                      QStringLiteral(" ORDER BY rowid"),
                                  clave);
    while (q.next()) contratos << Vb::Texto(q.value(0));
    for (const QString& cod : contratos) {
        QVariantList valores = clave;
        valores << cod;
        QSqlQuery d = dbBase.Consulta(QStringLiteral("SELECT por_participacion FROM TMPFQVUCOLDET") +
                                          QLatin1String(filtro) + QStringLiteral(" AND cod_contrato=?"),
                                      valores);
        bool hay = false;
        Decimal total;
        while (d.next()) {
            hay = true;
            total += Vb::ValDec(Vb::Texto(d.value(0)));
        }
        if (hay && total.RedondeaLejos(2) == Decimal(100)) continue;
        if (Mal(S("Identificación - Contrato de colaboración : Para el contrato ") + cod +
                S(" el Porcentaje de participación debe ser 100% ")))
            return true;
    }
    return false;
}

bool ValidacionDeclaracion::MineriaHidrocarburos() {
    if (!Sel(QStringLiteral("OptConvEstab(1)"))) return false;
    const bool mina = Sel(QStringLiteral("OptMineria(1)"));
    const bool hidro = Sel(QStringLiteral("OptHidrocarburos(1)"));
    const QString c228 = v.Casilla(228), c238 = v.Casilla(238);
    const bool hidroVacia = v.Casilla(275).isEmpty() || v.Casilla(276).isEmpty() || v.Casilla(277).isEmpty();
    const Decimal sumaHidro =
        Vb::ValDec(v.Casilla(275)) + Vb::ValDec(v.Casilla(276)) + Vb::ValDec(v.Casilla(277));
    return Corre({
        {[&] { return SinRespuesta(QStringLiteral("OptMineria")) && SinRespuesta(QStringLiteral("OptHidrocarburos")); },
         kMina + S("Indique si tiene concesiones mineras o hidrocarburos.")},
        {[&] { return Sel(QStringLiteral("OptHidrocarburos(0)")) && SinRespuesta(QStringLiteral("OptMineria")); },
         kMina + S("Indique si tiene concesiones mineras. ")},
        {[&] { return Sel(QStringLiteral("OptMineria(0)")) && SinRespuesta(QStringLiteral("OptHidrocarburos")); },
         kMina + S("Indique si tiene concesiones de hidrocarburos. ")},
        {[&] { return mina && c228.isEmpty(); }, kMina + S("Registre información en la casilla 228 .")},
        {[&] { return mina && c238.isEmpty(); }, kMina + S("Registre información en la casilla 238 .")},
        {[&] {
             return mina && !c228.trimmed().isEmpty() && c228.trimmed() != QLatin1String("0") &&
                    Validacion::CuentaMineras(QStringLiteral("1")) == 0;
         },
         kMina + S("Debe registrar las concesiones sin convenio  ") + c228},
        {[&] {
             return mina && Vb::ValDec(c228.trimmed()).EsCero() && !c228.trimmed().isEmpty() &&
                    Validacion::CuentaMineras(QStringLiteral("1")) > 0;
         },
         kMina + S("La casilla 228 es cero y tiene registradas concesiones de mineria sin convenio.  ")},
        {[&] {
             return mina && !c238.trimmed().isEmpty() &&
                    Vb::ValDec(c238) != Decimal(Validacion::CuentaMineras(QStringLiteral("2")));
         },
         kMina + S("Debe registrar el mismo número de concesiones con convenio señaladas en la casilla 238 : ") + c238},
        {[&] { return hidro && hidroVacia; }, kMina + S("Registre información en las casillas 275, 276 y 277.")},
        {[&] { return hidro && !hidroVacia && sumaHidro.EsCero(); },
         kMina + S("El valor de la suma de las casillas 275, 276 y 277  debe ser mayor a 0.")},
        {[&] { return hidro && !hidroVacia && sumaHidro != Decimal(v.FilasLista(QStringLiteral("dtaHidrocarburos"))); },
         kMina + S("Debe registrar el mismo número de contratos señalados en las casillas 275, 276 y 277 : ") +
             ConSigno(sumaHidro)},
    });
}

bool ValidacionDeclaracion::ReorganizacionItan() {
    if (Sel(QStringLiteral("OptInafectacion(1)"))) return false;
    const bool reorg = Sel(QStringLiteral("OptReorganizacion(1)"));
    const QString fecha = v.Texto(QStringLiteral("mkeFechaReorganiza"));
    const auto fechaMal = [&] {
        return !Validacion::ValidaPer_Ann(fecha, sEjercicio) || !Vb::LeeFechaDMA(fecha).isValid() ||
               !oUtilidad.FechaEnRango(fecha, QStringLiteral("01/01/") + sEjercicio,
                                       QStringLiteral("31/12/") + sEjercicio) ||
               fecha == QLatin1String("__/__/____");
    };
    const auto sinResp = [this](const char* opt) {
        return SinRespuesta(QLatin1String(opt)) && v.Habilitado(QLatin1String(opt) + QStringLiteral("(0)"));
    };
    if (Corre({
            {[&] { return sinResp("OptReorganizacion"); },
             kReorg + S("Indicar si ha participado en un proceso de reorganización de sociedades durante el "
                        "ejercicio ") + sEjercicio},
            {[&] { return reorg && v.Texto(QStringLiteral("cboTipoReorganizacion")).trimmed().isEmpty(); },
             kReorg + S("Debe seleccionar el tipo de Reorganización.")},
            {[&] { return reorg && fechaMal(); }, kReorg + S("Registre la fecha de reorganización correctamente.")},
            {[&] { return reorg && (v.Casilla(278) == QLatin1String("0") || v.Casilla(278).isEmpty()); },
             kReorg + S("Registre las empresas participantes en la reorganización.")},
            {[&] { return sinResp("OptItan"); },
             kReorg + S("Indicar si presentado el Formulario Virtual - ZOV QVD del Impuesto Temporal a los Activos "
                        "Netos - ITAN.")},
            {[&] { return sinResp("OptItanAnexo"); },
             kReorg + S("Indicar si presentó Anexo aprobado por el Reg. del Impuesto Temporal a los Activos Netos - "
                        "ITAN ( D.S.N° 025-2005 EF).")},
        }))
        return true;
    if (!Sel(QStringLiteral("OptMineria(1)"))) {
        const Decimal m506 = Monto(506), a131 = Monto(131).Abs(), a279 = Monto(279).Abs();
        const Decimal d = (m506.Abs() - a131).Abs();
        if (Corre({
                {[&] { return Sel(QStringLiteral("OptItanAnexo(0)")) && v.Casilla(279).isEmpty(); },
                 S("Créditos contra el Imp. a la Renta - Casilla 279 : Registre el Saldo de Itan NO aplicado como "
                   "Crédito.")},
                {[&] { return m506 <= Decimal(0) && a279 != a131; },
                 S("El valor de la casilla 279 debe ser igual a la casilla 131.")},
                {[&] { return m506 > Decimal(0) && a131 > m506.Abs() && a279 != d; },
                 S("El valor de la casilla 279 debe ser igual a la casilla 506 - 131 : ") + ConSigno(d)},
                {[&] { return m506 > Decimal(0) && a131 <= m506.Abs() && !a279.EsCero(); },
                 S("El valor de la casilla 279 debe ser 0 .")},
            }))
            return true;
    }
    return Corre({
        {[&] {
             return Sel(QStringLiteral("OptItanAnexo(1)")) && v.Marca(QStringLiteral("chkItanPagos(0)")) == 0 &&
                    v.Marca(QStringLiteral("chkItanPagos(1)")) == 0;
         },
         kReorg + S("Registre como son utilizados los pagos por concepto de Impuesto Temporal a los Activos Netos - "
                    "ITAN.")},
    });
}
