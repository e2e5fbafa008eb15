#include "Verificacion.h"

#include "LineaRep.h"
#include "Vb.h"

using namespace LineaRep;

namespace Verificacion {

using namespace Comparacion;

namespace {

// State of one run that the checks share.
struct Corrida {
    const ClaveDeclaracion& k;
    int contador = 0;
    Resultado r;
    QString fallo;  // the failure of the step under way

    QString Casilla(const char* c) { return ValorCasilla(k, QString::fromLatin1(c), &fallo); }
    long long Filas(const char* tabla) { return CuentaFilas(k, QString::fromLatin1(tabla), &fallo); }
    Decimal Suma(const QString& tabla, const QString& columna) {
        return SumaColumna(k, tabla, columna, &fallo);
    }

    void Escribe(const QString& linea) {
        r.limpio = false;
        r.hallazgos << linea;
        if (!EscribeLineaRep(linea)) r.archivoEscrito = false;
    }
    // A finding of a check of its own.
    void Hallazgo(const char* texto) { Escribe(LineaHallazgo(++contador, QString::fromUtf8(texto))); }
};

enum class Tipo { Exacta, Redondeada, Creditos, Suma, Propia };

struct Paso {
    const char* nombre;
    Tipo tipo;
    const char* casilla;  // or the first casilla of a sum
    const char* tabla;    // or the second casilla of a sum
    const char* columna;  // or the third casilla of a sum
    void (*propia)(Corrida&);
};

void S1Mineria(Corrida& c) {
    const QString v228 = c.Casilla("228"), v238 = c.Casilla("238");
    const long long filas = c.Filas("FQVRMINERIA");
    const QString v822 = c.Casilla("822");
    if (!c.fallo.isEmpty()) return;
    if (!v228.isEmpty() && !v238.isEmpty()) {
        const Decimal n238 = NumeroCasilla(v238);
        if (NumeroCasilla(v228) > Decimal(0)) {
            if (n238 + Decimal(1) != Decimal(filas))
                c.Hallazgo(
                    ") Los valores de la casilla 228 y de la casilla 238 no coinciden con la cantidad de "
                    "concesiones de mineria con convenio y sin convenio.");
        } else if (Decimal(filas) != n238) {
            c.Hallazgo(
                ") El valor de la casilla 238 no coincide con la cantidad de concesiones de mineria con "
                "convenio.");
        }
        return;
    }
    if (v822 == QLatin1String("1") && v238.isEmpty())
        c.Hallazgo(") No ha ingresado la cantidad de concesiones de mineria con convenio en la casilla 238");
    if (v822 == QLatin1String("1") && v228.isEmpty())
        c.Hallazgo(") No ha ingresado la cantidad de concesiones de mineria sin convenio en la casilla 228");
}

void S2Reorganizacion(Corrida& c) {
    const long long filas = c.Filas("FQVKREOEMP");
    const QString v = c.Casilla("278");
    if (c.fallo.isEmpty() && Decimal(filas) != NumeroCasilla(v))
        c.Hallazgo(
            ") El valor de la casilla 278 Cantidad de empresas participantes  no coincide con el detalle "
            "ingresado.");
}

// The monthly rows of an assistant against their casilla: the total when the
// casilla is filled, their mere presence when it is empty.
void ComparaActa(Corrida& c, const char* casilla, const char* tipo, const char* texto) {
    const QString v = c.Casilla(casilla);
    if (!c.fallo.isEmpty()) return;
    bool hallazgo;
    if (!v.isEmpty())
        hallazgo = TotalActa(c.k, QString::fromLatin1(tipo), &c.fallo) != NumeroCasilla(v);
    else
        hallazgo = FilasActa(c.k, QString::fromLatin1(tipo), &c.fallo) > 0;
    if (c.fallo.isEmpty() && hallazgo) c.Hallazgo(texto);
}

void S6Retenciones(Corrida& c) {
    ComparaActa(c, "130", "8",
                ") Las Retenciones renta de tercera categoría de la casilla 130 no coinciden con el detalle");
}
void S14PagosCuenta(Corrida& c) {
    ComparaActa(c, "128", "4",
                ") Los pagos a cuenta mensuales de la casilla 128 no coinciden con el detalle");
}

// The annex columns of the concessions against the totals of the two annexes.
void ComparaAnexos(Corrida& c, const char* tabla, const char* prefijo, int columnas, const char* total,
                   const char* texto) {
    Decimal suma;
    for (int i = 1; i <= columnas; ++i)
        suma += c.Suma(QString::fromLatin1(tabla), QString::fromLatin1(prefijo) + QString::number(i));
    const QString col = QString::fromLatin1(total);
    const Decimal anexos =
        c.Suma(QStringLiteral("FQVJHIDROCAR"), col).Abs() + c.Suma(QStringLiteral("FQVRMINERIA"), col).Abs();
    if (c.fallo.isEmpty() && anexos != suma.Abs()) c.Hallazgo(texto);
}

void S10Adiciones(Corrida& c) {
    ComparaAnexos(
        c, "FQVRADMINH", "MTO_ADICION_", 44, "MTO_ADICIONES",
        ") El valor de la suma de las adiciones no coincide en la sección de minerías o hidrocarburos.");
}
void S11Deducciones(Corrida& c) {
    ComparaAnexos(
        c, "FQVRDEMINH", "MTO_DEDUC_", 10, "MTO_DEDUCCIONE",
        ") El valor de la suma de las deducciones no coincide en la sección de minerías o hidrocarburos.");
}

void S12Hidrocarburos(Corrida& c) {
    const Decimal n =
        NumeroCasilla(c.Casilla("275")) + NumeroCasilla(c.Casilla("276")) + NumeroCasilla(c.Casilla("277"));
    const long long filas = c.Filas("FQVJHIDROCAR");
    if (c.fallo.isEmpty() && n != Decimal(filas))
        c.Hallazgo(
            ") La suma de los valores de las casillas 275,276 y 277 no coincide con la cantidad de "
            "concesiones de hidrocarburos.");
}

// The checks in the order their lines are numbered.
const Paso kPasos[] = {
    {"S1", Tipo::Propia, nullptr, nullptr, nullptr, S1Mineria},
    {"S2", Tipo::Propia, nullptr, nullptr, nullptr, S2Reorganizacion},
    {"S3", Tipo::Exacta, "123", "FQVURTAFTEEXT", "MTO_IMPUESTO", nullptr},
    {"S4", Tipo::Suma, "461", "670", "671", nullptr},
    {"S4", Tipo::Suma, "475", "672", "673", nullptr},
    {"S4", Tipo::Suma, "650", "652", "653", nullptr},
    {"S4", Tipo::Suma, "651", "654", "655", nullptr},
    {"S4", Tipo::Suma, "476", "674", "675", nullptr},
    {"S4", Tipo::Suma, "477", "432", "433", nullptr},
    {"S5", Tipo::Exacta, "136", "FQVWCREDITOS", "MTO_CREDITO", nullptr},
    {"S5", Tipo::Exacta, "125", "FQVWCREDITOS", "MTO_CREDITO", nullptr},
    {"S6", Tipo::Propia, nullptr, nullptr, nullptr, S6Retenciones},
    {"S7", Tipo::Creditos, "103", "FQVLADICDEDUC", "MTO_ADIC_DEDUC", nullptr},
    {"S7", Tipo::Creditos, "105", "FQVLADICDEDUC", "MTO_ADIC_DEDUC", nullptr},
    {"S8", Tipo::Exacta, "361", "FQVGCASEF", "SALDO", nullptr},
    {"S8", Tipo::Exacta, "362", "FQVGCASEF", "SALDO", nullptr},
    {"S8", Tipo::Exacta, "367", "FQVGCASEF", "SALDO", nullptr},
    {"S8", Tipo::Exacta, "364", "FQVGCASEF", "SALDO", nullptr},
    {"S8", Tipo::Exacta, "365", "FQVGCASEF", "SALDO", nullptr},
    {"S8", Tipo::Exacta, "404", "FQVGCASEF", "SALDO", nullptr},
    {"S8", Tipo::Exacta, "405", "FQVGCASEF", "SALDO", nullptr},
    {"S8", Tipo::Exacta, "407", "FQVGCASEF", "SALDO", nullptr},
    {"S8", Tipo::Exacta, "408", "FQVGCASEF", "SALDO", nullptr},
    {"S8", Tipo::Exacta, "380", "FQVGMOV_IME", "SALDOFIN", nullptr},
    {"S8", Tipo::Exacta, "381", "FQVGMOV_IME", "SALDOFIN", nullptr},
    {"S8", Tipo::Exacta, "382", "FQVGMOV_IME", "SALDOFIN", nullptr},
    {"S8", Tipo::Exacta, "383", "FQVGMOVDA_IME", "SALDOFIN", nullptr},
    {"S9", Tipo::Redondeada, "227", "FQVXDONAC", "MTO_DONACION", nullptr},
    {"S10", Tipo::Propia, nullptr, nullptr, nullptr, S10Adiciones},
    {"S11", Tipo::Propia, nullptr, nullptr, nullptr, S11Deducciones},
    {"S12", Tipo::Propia, nullptr, nullptr, nullptr, S12Hidrocarburos},
    {"S13", Tipo::Exacta, "129", "FQVWCREDITOS", "MTO_CREDITO", nullptr},
    {"S14", Tipo::Propia, nullptr, nullptr, nullptr, S14PagosCuenta},
};

void Ejecuta(const Paso& p, Corrida& c) {
    if (p.tipo == Tipo::Propia) {
        p.propia(c);
        return;
    }
    const QString a = QString::fromLatin1(p.casilla), b = QString::fromLatin1(p.tabla),
                  d = QString::fromLatin1(p.columna);
    QString linea;
    switch (p.tipo) {
        case Tipo::Exacta:
            linea = ComparaCasillaExacta(a, c.k, b, d, &c.contador, &c.fallo);
            break;
        case Tipo::Redondeada:
            linea = ComparaCasilla(a, c.k, b, d, &c.contador, &c.fallo);
            break;
        case Tipo::Creditos:
            linea = ComparaCasillaCreditos(a, c.k, b, d, &c.contador, &c.fallo);
            break;
        case Tipo::Suma:
            linea = ComparaCasillaSuma(a, b, d, c.k, &c.contador, &c.fallo);
            break;
        case Tipo::Propia:
            break;
    }
    if (!linea.isEmpty()) c.Escribe(linea);
}

QString Describe(const Paso& p) {
    QString s = QString::fromLatin1(p.nombre);
    if (p.casilla) s += QStringLiteral(" (casilla ") + QString::fromLatin1(p.casilla) + u')';
    return s;
}

}  // namespace

QStringList LineasCabecera(const QString& formulario, const QDateTime& ahora) {
    return {
        Vb::FechaDMA(ahora.date()) + QString(70, u' ') + ahora.time().toString(QStringLiteral("HH:mm:ss")),
        QString(), QString(),
        QString(20, u' ') +
            QStringLiteral("Resumen de Inconsistencias en Información a Enviar - Formulario ") + formulario};
}

QStringList NombresPasos() {
    QStringList r;
    for (const Paso& p : kPasos) r << Describe(p);
    return r;
}

Resultado VerificaEnvio(const ClaveDeclaracion& k, const QString& rutaResumen, const QDateTime& ahora) {
    Corrida c{k, 0, {}, {}};
    sDestino = QStringLiteral("ARCHIVO");
    c.r.archivoEscrito = iCanalReporte.Abre(rutaResumen);
    for (const QString& l : LineasCabecera(k.formulario, ahora))
        if (c.r.archivoEscrito && !EscribeLineaRep(l)) c.r.archivoEscrito = false;
    for (const Paso& p : kPasos) {
        c.fallo.clear();
        Ejecuta(p, c);
        if (!c.fallo.isEmpty()) c.r.fallos << Describe(p) + QStringLiteral(": ") + c.fallo;
    }
    if (!iCanalReporte.Cierra()) c.r.archivoEscrito = false;
    if (!c.r.archivoEscrito) {
        c.r.falloArchivo = iCanalReporte.Fallo();
        // A summary cut short (a full disk) would read as the whole of it.
        Archivos::Borra(rutaResumen, nullptr);
    }
    return c.r;
}

}  // namespace Verificacion
