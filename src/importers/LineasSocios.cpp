#include "LineasSocios.h"

#include "Globales.h"
#include "LineasDetalle.h"
#include "Mensajes.h"
#include "Parametros.h"
#include "Utilitarios.h"
#include "Vb.h"
#include "importacion/LargosColumnas.h"
#include "importacion/ReglasLinea.h"

namespace Importadores {

using Importacion::Campos;
using Importacion::Regla;
using Importacion::ValorNumerico;

namespace {

struct LineaSocio {
    Campos& c;
    TiposDocumento& tipos;
    int tipo;  // partner type: numeric value of field 1
    int doc;   // document type: numeric value of field 2
    Decimal porcentaje;
    std::function<bool(const LineaSocio&)> sumaExcede;
    QString Doc() const { return QString::number(doc); }
    bool NumeroValido() const { return tipos.NumeroValido(Doc(), c[2]); }
};

bool Es(int v, std::initializer_list<int> valores) {
    for (int x : valores)
        if (v == x) return true;
    return false;
}

bool FechaValida(const QString& f, const QString& desde, const QString& hasta) {
    return oUtilidad.FechaEnRango(f, desde, hasta);
}

QString AnioMesDia(const QString& f) { return Vb::Right(f, 4) + Vb::Mid(f, 4, 2) + Vb::Mid(f, 1, 2); }

int Entero(const Decimal& d) {
    // Only 1 to 5 and the document codes matter: a value outside the int
    // range is as invalid as any other.
    if (d > Decimal(100000) || d < Decimal(-100000) || d != d.Trunca(0)) return -1;
    return static_cast<int>(d.AEntero());
}

const std::vector<Regla<LineaSocio>>& ReglasComunes() {
    using L = LineaSocio;
    using R = Regla<L>;
    static const std::vector<R> v = [] {
        std::vector<R> r = {
            R([](const L& l) { return l.c[0].isEmpty(); }, "El tipo de socio está en blanco"),
            R(
                [](const L& l) {
                    return !l.c[0].isEmpty() && !Es(l.tipo, {1, 2, 3, 4, 5});
                },
                "El tipo de socio no es válido."),
            R([](const L& l) { return l.tipo == 4 && !l.c[1].isEmpty(); },
              "No debe Registrar Tipo de documento."),
            R([](const L& l) { return l.tipo != 4 && !l.tipos.Usable(l.Doc(), 97); },
              "El tipo de documento no es válido."),
            R([](const L& l) { return l.tipo == 2 && l.tipos.Usable(l.Doc(), 97) && l.doc != 6; },
              "El tipo de documento no es válido. Para Persona Juridica Domiciliado solo se debe registrar "
              "RUC"),
            R([](const L& l) { return l.c[2].isEmpty() && l.tipo != 5; },
              "El número de documento está en blanco"),
        };
        AgregaReglasNumero<L>(
            r, 2, [](const L& l) { return l.Doc(); }, [](const L& l) { return l.NumeroValido(); });
        r.insert(r.end(),
                 {
                     R([](const L& l) { return l.c[3].isEmpty() && l.tipo != 5; },
                       " Debe registrar Razón Social o Apellidos y Nombres."),
                     R([](const L& l) { return !l.c[3].isEmpty() && !oUtilidad.TextoValido(l.c[3], true); },
                       [](const L& l) {
                           return QStringLiteral(" Debe registrar Razón Social o Apellidos y Nombres.") +
                                  CaracterNoAdmitido(l.c[3], 4);
                       }),
                     R([](const L& l) { return l.doc == 1 && l.c[4].isEmpty(); },
                       "Debe registar la fecha de Nacimiento."),
                     R(
                         [](const L& l) {
                             return l.doc == 1 && !l.c[4].isEmpty() &&
                                    !FechaValida(l.c[4], QStringLiteral("01/01/1850"),
                                                 QStringLiteral("01/01/2500"));
                         },
                         "La fecha de nacimiento no es válida."),
                     R(
                         [](const L& l) {
                             return (l.tipo == 4 || Es(l.doc, {0, 4, 6, 7, 9})) && !l.c[4].isEmpty();
                         },
                         "Para este Tipo de persona/documento no debe registrar la fecha de nacimiento."),
                     R(
                         [](const L& l) {
                             return Es(l.tipo, {3, 4}) && l.c[5].isEmpty();
                         },
                         "Debe registrar el país de Residencia."),
                     R(
                         [](const L& l) {
                             return Es(l.tipo, {3, 4}) && !l.c[5].isEmpty() &&
                                    !ExisteArgumento(QStringLiteral("976"), l.c[5]);
                         },
                         "El código de país es inválido."),
                     R([](const L& l) { return l.c[6].isEmpty(); },
                       "Debe registrar el Porcentaje de participación."),
                     R([](const L& l) { return !l.c[6].isEmpty() && l.sumaExcede(l); },
                       "La sumatoria de los porcentajes ingresados de  todos los socios  supera el máximo "
                       "permitido."),
                 });
        AgregaReglasPorcentaje<L>(
            r, 6, [](const L& l) { return l.porcentaje; }, true);
        return r;
    }();
    return v;
}

const std::vector<Regla<LineaSocio>>& ReglasFechas() {
    using L = LineaSocio;
    using R = Regla<L>;
    static const std::vector<R> v = {
        R([](const L& l) { return l.c[7].isEmpty(); },
          "Debe registar la fecha en que se constituye como socio."),
        R(
            [](const L& l) {
                return !l.c[7].isEmpty() && !FechaValida(l.c[7], QStringLiteral("01/01/1900"),
                                                         QStringLiteral("31/12/") + sEjercicio);
            },
            "La fecha en que se constituye como socio no es válida."),
        R([](const L& l) { return !l.c[4].isEmpty() && AnioMesDia(l.c[7]) < AnioMesDia(l.c[4]); },
          "La Fecha en que se constituye como socio, asociado, participacionista u otro no puede ser menor "
          "que la "
          "fecha de nacimiento."),
    };
    return v;
}

class Socios : public Importacion::TipoLinea {
public:
    Socios(const QString& sRuc, QString& sRegActuales, const QString& titulo)
        : sRuc_(sRuc), sRegActuales_(sRegActuales), antes_(sRegActuales), titulo_(titulo) {}

    bool ValidaLinea(Campos& c, bool& bNuevo, int& iModificados, Importacion::Informe& informe) override {
        CodigoDeLetra(c[1]);
        Importacion::LeeCifras(c, {6});
        LineaSocio l{c,
                     tipos_,
                     Entero(ValorNumerico(c[0])),
                     Entero(ValorNumerico(c[1])),
                     ValorNumerico(c[6]),
                     [this](const LineaSocio& x) { return SumaPorcentajes(x); }};
        const auto columnas = [](const LineaSocio& x, int) {
            return Izq(x.tipos.Corto(x.Doc()), 15) + Izq(x.c[2], 20);
        };
        bool valida = Importacion::AplicaReglas<LineaSocio>(ReglasComunes(), l, columnas, informe);
        if (l.tipo == 5) {
            // The consolidated line of the other partners.
            c[1] = QStringLiteral("99");
            c[2] = QStringLiteral("000000000000");
            c[3] = QStringLiteral("CONSOLIDADO OTROS SOCIOS");
            c[4] = QStringLiteral("01/01/") + sEjercicio;
            c[5] = QStringLiteral("");
            c[7] = QStringLiteral("01/01/") + sEjercicio;
        } else {
            valida = Importacion::AplicaReglas<LineaSocio>(ReglasFechas(), l, columnas, informe) && valida;
        }
        valida = largos_.Revisa(c, Donde(), informe) && valida;
        if (!valida) return false;
        bNuevo = !Busca(c).isValid();
        if (!bNuevo) {
            ++iModificados;
            // The type as a number: "06" is type 6 (the consolidated line's "99" as is).
            informe.InsertaLineaRep(
                Izq(tipos_.Corto(QString::number(Entero(ValorNumerico(c[1])))), 15) + Izq(c[2], 20) +
                QStringLiteral("Ya existe el tipo y número de documento. Se está actualizando el existente"));
        }
        return true;
    }

    bool Admite(bool bNuevo, int iModificados) override {
        int cuenta = iModificados;
        if (bNuevo) {
            sRegActuales_ = QString::number(Vb::Val(sRegActuales_) + 1, 'f', 0);
            cuenta = sRegActuales_.toInt();
        }
        // The message says 100 partners; 101 rows are let through, as always.
        if (cuenta <= 101) return true;
        Mensajes::Advertencia(QStringLiteral("Solo deben registrarse los 100 principales socios"), titulo_);
        return false;
    }

    void GrabaLinea(const Campos& c) override {
        const int tipo = Entero(ValorNumerico(c[0]));
        const QString tipoSocio = TipoSocio(c[0]);
        const QString pais = tipoSocio == QLatin1String("01") || tipoSocio == QLatin1String("02") ||
                                     tipoSocio == QLatin1String("05")
                                 ? QStringLiteral("")
                                 : c[5];
        const QVariant nacimiento = c[4].isEmpty() ? QVariant() : QVariant(Vb::DmaAIso(c[4]));
        const QVariantList valores = {Importacion::MayusculasCortadas(c[3], 40), nacimiento, pais,
                                      Vb::Formato(ValorNumerico(c[6]), QStringLiteral("###.00")),
                                      Vb::DmaAIso(c[7])};
        const QVariant rowid = Busca(c);
        if (rowid.isValid()) {
            actualiza_.Ejecuta(valores + QVariantList{rowid});
            return;
        }
        const int doc = (tipo == 4 && c[1].isEmpty()) ? 0 : Entero(ValorNumerico(c[1]));
        agrega_.Ejecuta(QVariantList{sRuc_, sEjercicio, sCodFormulario, tipoSocio, doc, c[2]} + valores);
    }

    void Descarta() override { sRegActuales_ = antes_; }

private:
    // The partner type as stored: two digits.
    static QString TipoSocio(const QString& campo) {
        return Vb::Formato(ValorNumerico(campo), QStringLiteral("00"));
    }

    // The row of the line's partner (its rowid), compared on the type and
    // key as stored: the consolidated line of the other partners (type 5)
    // is stored under "99" and "000000000000", whatever its file fields say;
    // a type-4 partner without a document type matches any.
    QVariant Busca(const Campos& c) {
        const int tipo = Entero(ValorNumerico(c[0]));
        if (tipo == 5)
            return busca_.Valor({sRuc_, sEjercicio, sCodFormulario, TipoSocio(c[0]), 1, 99,
                                 QStringLiteral("000000000000")});
        const bool conDoc = !c[1].isEmpty() || tipo != 4;
        return busca_.Valor({sRuc_, sEjercicio, sCodFormulario, TipoSocio(c[0]), conDoc ? 1 : 0,
                             Entero(ValorNumerico(c[1])), c[2]});
    }

    // Whether the partners of the return, the line's own row left out (it is
    // being replaced), plus this percentage pass 100.
    bool SumaPorcentajes(const LineaSocio& l) {
        const QVariant propia = Busca(l.c);
        Decimal total;
        for (const QVariant& p : porcentajes_.Columna(
                 {sRuc_, sEjercicio, sCodFormulario, propia.isValid() ? propia : QVariant(-1)}))
            total += ValorNumerico(Vb::Texto(p)).RedondeaPar(4);
        return total + l.porcentaje > Decimal(100);
    }

    QString sRuc_;
    QString& sRegActuales_;
    QString antes_;
    QString titulo_;
    TiposDocumento tipos_;
    // The name is cut to its column; the percentage has its own checks.
    const Importacion::LargosColumnas largos_{
        {{3, "TMPFQVGSOCIOS", "nro_doc_socio", "Número de Documento"},
         {6, "TMPFQVGSOCIOS", "cod_pais", "País de Residencia", [](const Campos& c) {
              // Only the foreign partners (types 3 and 4) keep a country.
              const int tipo = Entero(ValorNumerico(c[0]));
              return tipo == 3 || tipo == 4 ? c[5] : QString();
          }}}};
    Importacion::Sentencia busca_{QStringLiteral(
        "SELECT rowid FROM TMPFQVGSOCIOS WHERE tip_doc_d=6 AND doc_id_d=? AND periodo=? AND formulario=? AND "
        "tipo_socio=? AND (?=0 OR tipo_doc_socio=?) AND nro_doc_socio=?")};
    Importacion::Sentencia porcentajes_{
        QStringLiteral("SELECT porcentaje FROM TMPFQVGSOCIOS WHERE tip_doc_d=6 AND doc_id_d=? AND periodo=? "
                       "AND formulario=? AND "
                       "rowid<>?")};
    Importacion::Sentencia agrega_{QStringLiteral(
        "INSERT INTO TMPFQVGSOCIOS (tip_doc_d, doc_id_d, periodo, formulario, tipo_socio, tipo_doc_socio, "
        "nro_doc_socio, des_nom_razon, fec_nac_socio, cod_pais, porcentaje, fec_cosnt_socio, cnumero) VALUES "
        "(6, ?, "
        "?, ?, ?, ?, ?, ?, ?, ?, ?, ?, '000000')")};
    Importacion::Sentencia actualiza_{
        QStringLiteral("UPDATE TMPFQVGSOCIOS SET des_nom_razon=?, fec_nac_socio=?, cod_pais=?, porcentaje=?, "
                       "fec_cosnt_socio=?, "
                       "cnumero='000000' WHERE rowid=?")};
};

}  // namespace

QString NombreTextoSocios(const QString& sRuc) {
    return sCodFormulario + sEjercicio + sRuc + QStringLiteral("SOCIOS.txt");
}
QString NombreLibroSocios(const QString& sRuc) {
    return sCodFormulario + sEjercicio + sRuc + QStringLiteral("SOCIOS.XLS");
}

QString PatronSocios(const QString& sRuc) {
    const QString prefijo = sCodFormulario + sEjercicio + sRuc;
    return prefijo + QStringLiteral("SOCIOS.TXT;") + prefijo + QStringLiteral("SOCIOS.xls");
}

Importacion::CabeceraInforme CabeceraSocios() {
    return {QStringLiteral("ERRORES AL IMPORTAR DETALLE DE SOCIOS"),
            QStringLiteral("Tipo Documento Numero Documento    Descripcion Error"),
            Importacion::Subrayado({14, 17, 77}, {1, 3})};
}

std::unique_ptr<Importacion::TipoLinea> CreaSocios(const QString& sRuc, QString& sRegActuales,
                                                   const QString& titulo) {
    return std::make_unique<Socios>(sRuc, sRegActuales, titulo);
}

}  // namespace Importadores
