#include "LineasSaldosEF.h"

#include "Globales.h"
#include "Parametros.h"
#include "Utilitarios.h"
#include "Vb.h"
#include "importacion/FilaPorClave.h"
#include "importacion/ReglasLinea.h"

namespace SaldosEF {

namespace {

using Importacion::Campos;
using Importacion::FilaPorClave;
using Importacion::Regla;

const QString kConsolidado = QStringLiteral("CONSOLIDADO SALDOS MENORES A 3 UIT");
const QString kNumeroConsolidado = QStringLiteral("000000000000");

enum { Tipo, Numero, Indicador, Paterno, Materno, Nombres, Razon, Saldo };

// One line and what the checks read of it more than once.
struct Linea {
    const Campos& c;
    Decimal tipo;  // numeric value of the type
    bool usable = false;
    bool numeroValido = false;
    bool conNombres() const { return c[Indicador] == QLatin1String("1"); }
    bool rucOCero() const { return tipo == Decimal(6) || tipo == Decimal(0); }
    bool consolidado() const { return tipo == Decimal(99); }
    bool largoNombres() const { return c[Paterno].size() > 20 || c[Materno].size() > 20 || c[Nombres].size() > 20; }
};

using R = Regla<Linea>;

const std::vector<R>& Reglas() {
    static const std::vector<R> k = {
        R([](const Linea& l) { return l.c[Tipo].isEmpty(); }, "El tipo de documento está en blanco"),
        R([](const Linea& l) { return !l.c[Tipo].isEmpty() && !l.usable; }, "El tipo de documento no es válido."),
        // The number, for any type but the consolidated row.
        R([](const Linea& l) { return !l.c[Tipo].isEmpty() && !l.consolidado() && l.c[Numero].isEmpty(); },
          "El número de documento está en blanco"),
        R([](const Linea& l) { return !l.c[Tipo].isEmpty() && !l.consolidado() && !l.numeroValido; },
          "El número de documento es inválido"),
        R([](const Linea& l) {
              return !l.c[Tipo].isEmpty() && l.numeroValido && l.tipo == Decimal(6) && !oUtilidad.ValidaRuc(l.c[Numero]);
          },
          "El número de RUC es inválido"),
        // Names: personal names for every type but RUC and other documents.
        R([](const Linea& l) { return !l.c[Tipo].isEmpty() && !l.consolidado() && !l.rucOCero() && !l.conNombres(); },
          "Debe consignar Nombres"),
        R([](const Linea& l) {
              return !l.c[Tipo].isEmpty() && !l.consolidado() && !l.rucOCero() &&
                     (l.c[Paterno].isEmpty() || l.c[Nombres].isEmpty());
          },
          "Si el tipo de documento es diferente de RUC debe registrar por lo menos Apellido Paterno y Nombres."),
        R([](const Linea& l) { return !l.c[Tipo].isEmpty() && !l.consolidado() && !l.rucOCero() && l.largoNombres(); },
          "Apellidos y Nombres no pueden exceder de 20 caracteres"),
        R([](const Linea& l) {
              return !l.c[Tipo].isEmpty() && l.rucOCero() && !l.conNombres() && l.c[Indicador] != QLatin1String("0");
          },
          "Debe registrar 1 o 0 según vaya a consignar : 1=Nombres  0=Razón Social"),
        R([](const Linea& l) {
              return !l.c[Tipo].isEmpty() && l.rucOCero() && l.c[Indicador] == QLatin1String("0") && l.c[Razon].isEmpty();
          },
          "Si indicó 0 debe registrar Razón Social."),
        R([](const Linea& l) {
              return !l.c[Tipo].isEmpty() && l.rucOCero() && l.conNombres() &&
                     (l.c[Paterno].isEmpty() || l.c[Nombres].isEmpty());
          },
          "Si indicó 1 debe registrar por lo menos Apellido Paterno y Nombres."),
        R([](const Linea& l) { return !l.c[Tipo].isEmpty() && l.rucOCero() && l.conNombres() && l.largoNombres(); },
          "Apellidos y Nombres no pueden exceder de 20 caracteres"),
        // The consolidated row names nobody.
        R([](const Linea& l) { return !l.c[Tipo].isEmpty() && l.consolidado() && l.c[Indicador].isEmpty(); },
          "Para CONSOLIDADOS (Tipo 99) registrar 0 en el tercer campo"),
        R([](const Linea& l) {
              return !l.c[Tipo].isEmpty() && l.consolidado() && !l.c[Indicador].isEmpty() &&
                     l.c[Indicador] != QLatin1String("0");
          },
          "Registrar 0 ya que para CONSOLIDADOS no se registran Nombres y Apellidos"),
        // The balance: digits only, at most twelve.
        R([](const Linea& l) { return l.c[Saldo].isEmpty(); },
          "Debe registar el Saldo. Numérico de hasta 12 posiciones sin Decimales ni comas"),
        R([](const Linea& l) {
              return !l.c[Saldo].isEmpty() && (!oUtilidad.EsNumerico(l.c[Saldo]) || l.c[Saldo].size() > 12);
          },
          "El Saldo debe ser Numérico de hasta 12 posiciones sin Decimales ni comas"),
    };
    return k;
}

class LineasSaldos : public Importacion::TipoLinea {
public:
    LineasSaldos(const QString& ruc, const QString& casilla, const QString& uit)
        : ruc_(ruc), casilla_(casilla), limite_(Decimal(3) * Vb::ValDec(uit)),
          porRazon_(QStringLiteral("TMPFQVGCASEF"), {QStringLiteral("tip_doc_d=6"), QStringLiteral("semana=0")}, Clave(),
                    {"tipo_des", "des_nom_razon", "des_razon", "saldo"}),
          porNombres_(QStringLiteral("TMPFQVGCASEF"), {QStringLiteral("tip_doc_d=6"), QStringLiteral("semana=0")}, Clave(),
                      {"tipo_des", "des_nom_razon", "des_apellido_p", "des_apellido_m", "des_nombres", "saldo"}) {}

    bool ValidaLinea(Campos& c, bool& bNuevo, int& iModificados, Importacion::Informe& informe) override {
        Importacion::CodigoDeLetra(c[Tipo]);
        Importacion::QuitaSeparadoresMiles(c, {Saldo});
        // The type is read once as the number it is: "06" and "099" are types 6 and 99.
        const QString codigo = Importacion::CodigoEntero(c[Tipo]);
        if (!codigo.isEmpty()) c[Tipo] = codigo;
        Linea l{c, Vb::ValDec(c[Tipo])};
        const QString tipo = l.tipo.Texto();
        l.usable = !codigo.isEmpty() && tipos_.Usable(tipo, 88);
        l.numeroValido = !c[Numero].isEmpty() && tipos_.NumeroValido(tipo, c[Numero]);
        const auto columnas = [](const Linea& x, int) {
            return QString(5, u' ') + Importacion::Izq(x.c[Tipo], 12) + Importacion::Izq(x.c[Numero], 20);
        };
        bool valida = Importacion::AplicaReglas<Linea>(Reglas(), l, columnas, informe);
        if (!c[Saldo].isEmpty()) {
            const Decimal saldo = Vb::ValDec(c[Saldo]);
            const char* falla = nullptr;
            if (!l.consolidado() && saldo <= limite_) falla = "El Saldo debe ser Mayor a 3 UIT";
            if (l.consolidado() && saldo.EsCero()) falla = "El Saldo no puede ser 0";
            if (falla) {
                informe.InsertaLineaRep(columnas(l, 0) + QString::fromUtf8(falla));
                valida = false;
            }
        }
        if (!valida) return false;
        bNuevo = !porRazon_.Existe(ClaveDe(c, l.consolidado()));
        if (!bNuevo) {
            ++iModificados;
            informe.InsertaLineaRep(columnas(l, 0) +
                                    QStringLiteral("Ya existe el tipo y número de documento. Se está actualizando el existente"));
        }
        return true;
    }

    void GrabaLinea(const Campos& c) override {
        const Decimal tipo = Vb::ValDec(c[Tipo]);
        const bool consolidado = tipo == Decimal(99);
        const QVariantList clave = ClaveDe(c, consolidado);
        if (consolidado) {
            porRazon_.Graba(clave, {QStringLiteral("0"), kConsolidado, kConsolidado, c[Saldo]});
            return;
        }
        const bool rucOCero = tipo == Decimal(6) || tipo == Decimal(0);
        if (rucOCero && c[Indicador] == QLatin1String("0")) {
            const QString razon = Importacion::MayusculasCortadas(c[Razon], 40);
            porRazon_.Graba(clave, {QStringLiteral("0"), razon, razon, c[Saldo]});
            return;
        }
        // Names: cut to their columns for a RUC or other documents; the checks keep the others within them.
        const int largo = rucOCero ? 20 : 1000;
        const QString paterno = Importacion::MayusculasCortadas(c[Paterno], largo);
        const QString materno = Importacion::MayusculasCortadas(c[Materno], largo);
        const QString nombres = Importacion::MayusculasCortadas(c[Nombres], largo);
        const QString nombre = (c[Paterno] + u' ' + c[Materno] + QStringLiteral(", ") + c[Nombres]).toUpper().left(60);
        porNombres_.Graba(clave, {rucOCero ? c[Indicador] : QStringLiteral("1"), nombre, paterno, materno, nombres, c[Saldo]});
    }

private:
    static QStringList Clave() { return {"doc_id_d", "periodo", "formulario", "casilla", "tipo_doc", "nro_doc"}; }
    QVariantList ClaveDe(const Campos& c, bool consolidado) const {
        return {ruc_, sEjercicio, sCodFormulario, casilla_, Vb::ValDec(c[Tipo]).AEntero(),
                consolidado ? kNumeroConsolidado : c[Numero]};
    }

    QString ruc_, casilla_;
    Decimal limite_;
    TiposDocumento tipos_;
    FilaPorClave porRazon_;
    FilaPorClave porNombres_;
};

}  // namespace

std::unique_ptr<Importacion::TipoLinea> CreaLineas(const QString& sRuc, const QString& sCasilla, const QString& sUIT) {
    return std::make_unique<LineasSaldos>(sRuc, sCasilla, sUIT);
}

}  // namespace SaldosEF
