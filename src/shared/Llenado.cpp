#include "Llenado.h"

#include <QComboBox>
#include <QSignalBlocker>

#include "Base.h"
#include "ComboCodigo.h"
#include "Declaracion.h"
#include "Globales.h"
#include "Nombres.h"
#include "Ubigeo.h"
#include "Utilitarios.h"
#include "Vb.h"

// ---------------------------------------------------------------- conditions

CondicionParam CondicionParam::ValArgumentoEn(const QList<int>& numeros) {
    CondicionParam c;
    c.campo = Campo::ValArgumento;
    c.operador = Operador::En;
    for (int n : numeros) c.valores << n;
    return c;
}

CondicionParam CondicionParam::ArgumentoNoEn(const QStringList& codigos) {
    CondicionParam c;
    c.operador = Operador::NoEn;
    for (const QString& s : codigos) c.valores << s;
    return c;
}

CondicionParam CondicionParam::ArgumentoNumerico() {
    CondicionParam c;
    c.operador = Operador::EsNumerico;
    return c;
}

CondicionParam CondicionParam::FuncionIgual(int inicio, int largo, const QString& valor) {
    CondicionParam c;
    c.campo = Campo::Funcion;
    c.inicio = inicio;
    c.largo = largo;
    c.valores << valor;
    return c;
}

namespace {

// The SQL of one condition: fixed text for the field and the operator, a
// placeholder for every value.
QString Condicion(const CondicionParam& c, QVariantList* valores) {
    QString campo;
    switch (c.campo) {
        case CondicionParam::Campo::Argumento:
            campo = QStringLiteral("Argumento");
            break;
        case CondicionParam::Campo::ValArgumento:
            campo = QStringLiteral("val(Argumento)");
            break;
        case CondicionParam::Campo::Funcion:
            campo = QStringLiteral("mid(Funcion, ?, ?)");
            *valores << c.inicio << c.largo;
            break;
    }
    if (c.operador == CondicionParam::Operador::EsNumerico)
        return QStringLiteral(" AND isnumeric(%1)").arg(campo);
    QStringList marcas;
    for (const QVariant& v : c.valores) {
        marcas << QStringLiteral("?");
        *valores << v;
    }
    switch (c.operador) {
        case CondicionParam::Operador::Igual:
            return QStringLiteral(" AND %1 = ?").arg(campo);
        case CondicionParam::Operador::Distinto:
            return QStringLiteral(" AND %1 <> ?").arg(campo);
        case CondicionParam::Operador::En:
            return QStringLiteral(" AND %1 IN (%2)").arg(campo, marcas.join(u','));
        case CondicionParam::Operador::NoEn:
            return QStringLiteral(" AND %1 NOT IN (%2)").arg(campo, marcas.join(u','));
        case CondicionParam::Operador::EsNumerico:
            break;
    }
    return QString();
}

QString Condiciones(const FiltroParam& filtro, QVariantList* valores) {
    QString sql;
    for (const CondicionParam& c : filtro) sql += Condicion(c, valores);
    return sql;
}

// Ordered by the code or the text; rows that tie keep the table's order.
QString Orden(int orden) {
    return orden == 2 ? QStringLiteral(" ORDER BY 2, PARAM.rowid")
                      : QStringLiteral(" ORDER BY 1, PARAM.rowid");
}

// Jet patterns to SQLite: "*" any text, "?" one character.
QString PatronSql(QString patron) {
    patron.replace(u'*', u'%');
    patron.replace(u'?', u'_');
    return patron;
}

// A range whose first 15 characters are blank counts as no text.
QString TextoFila(const QString& func) { return Vb::Left(func, 15).trimmed().isEmpty() ? QString() : func; }

const int kBlanco = 75;

// Filling a combo selects nothing and raises no selection event, as adding
// items never did: a filler that empties the combo leaves no item selected,
// one that appends keeps the selection the combo had. A filled combo shows
// its items without the columns they keep out of sight.
class Llenando {
public:
    Llenando(QComboBox* combo, bool vaciar, int columnas = 0)
        : combo_(combo), bloqueo_(combo), antes_(vaciar ? -1 : combo->currentIndex()), columnas_(columnas) {
        ComboCodigo::SuspendeAjuste(combo_, true);
        if (vaciar) combo_->clear();
    }
    ~Llenando() {
        combo_->setCurrentIndex(antes_);
        ComboCodigo::SuspendeAjuste(combo_, false);
        ComboCodigo::OcultaColumnas(combo_, columnas_);
    }

private:
    QComboBox* combo_;
    QSignalBlocker bloqueo_;
    int antes_;
    int columnas_;  // characters shown of each item; 0: up to its hidden columns
};

// Each selection the locators make is an ordinary selection, with its event.
void Selecciona(QComboBox* combo, int i) {
    if (auto* cc = qobject_cast<ComboCodigo*>(combo))
        cc->Selecciona(i);
    else
        combo->setCurrentIndex(i);
}

// ---------------------------------------------------------------- document types

enum class Nombre { Corto, Largo };

void CargaTiposDoc(QComboBox* combo, int posicion, bool elementoBlanco, Nombre nombre,
                   const QStringList& fuera) {
    Llenando llenando(combo, true);
    if (elementoBlanco) combo->addItem(Vb::Space(kBlanco));
    const QString campoNombre =
        nombre == Nombre::Corto ? QStringLiteral("mid(Funcion,32,11)") : QStringLiteral("mid(Funcion,1,30)");
    QSqlQuery q = dbBase.Consulta(
        QStringLiteral(
            "SELECT trim(Argumento), %1, mid(Funcion,46,2), mid(Funcion,128,1), mid(Funcion,130,1) "
            "FROM PARAM WHERE Numero='044' AND mid(Funcion, ?, 1)='1' ORDER BY mid(Funcion,56,2), rowid")
            .arg(campoNombre),
        {posicion});
    while (q.next()) {
        const QString codigo = Vb::Formato(Vb::Texto(q.value(0)), QStringLiteral("00"));
        if (fuera.contains(codigo)) continue;
        combo->addItem(codigo + QStringLiteral("  -  ") +
                       oUtilidad.AlineaIzquierda(Vb::Texto(q.value(1)), 60) +
                       Vb::Texto(q.value(2)).trimmed() + u' ' + Vb::Texto(q.value(3)).trimmed() + u' ' +
                       Vb::Texto(q.value(4)).trimmed());
    }
}

const QStringList kNuncaOfrecidos = {QStringLiteral("02"), QStringLiteral("03")};

// ---------------------------------------------------------------- parameter lists

enum class Disposicion { CodigoPrimero, DetallePrimero, CodigoOculto, Like };
constexpr int kAnchoDetalle = 170;

QString Item(Disposicion d, const QString& argumento, const QString& texto) {
    switch (d) {
        case Disposicion::DetallePrimero:
            return oUtilidad.AlineaIzquierda(texto, kAnchoDetalle) + argumento;
        case Disposicion::CodigoOculto:
            return texto + Vb::Space(300) + argumento.trimmed();
        case Disposicion::Like:
            return oUtilidad.AlineaIzquierda(argumento, 12) + Vb::Space(5) + texto;
        case Disposicion::CodigoPrimero:
            break;
    }
    return oUtilidad.AlineaIzquierda(argumento, 15) + Vb::Space(5) + texto;
}

void CargaLista(QComboBox* combo, const QString& numero, const QString& condicion, const QVariantList& extra,
                int largo, int desde, bool elementoBlanco, int orden, Disposicion d) {
    // A detail-first item shows its text, padded to 170, and hides its code.
    Llenando llenando(combo, true, d == Disposicion::DetallePrimero ? kAnchoDetalle : 0);
    if (elementoBlanco) combo->addItem(Vb::Space(kBlanco));
    QVariantList valores = {desde, largo, numero};
    valores << extra;
    QSqlQuery q = dbBase.Consulta(
        QStringLiteral("SELECT Argumento, mid(Funcion, ?, ?) AS Func FROM PARAM WHERE Numero=?") + condicion +
            Orden(orden),
        valores);
    while (q.next()) combo->addItem(Item(d, Vb::Texto(q.value(0)), TextoFila(Vb::Texto(q.value(1)))));
}

}  // namespace

void CargaComboTipoDoc(QComboBox* combo, int posicion, bool elementoBlanco) {
    CargaTiposDoc(combo, posicion, elementoBlanco, Nombre::Corto, kNuncaOfrecidos);
}
void CargaComboTipoDocLargo(QComboBox* combo, int posicion, bool elementoBlanco) {
    CargaTiposDoc(combo, posicion, elementoBlanco, Nombre::Largo, kNuncaOfrecidos);
}
void CargaComboTipoDocSin07(QComboBox* combo, int posicion, bool elementoBlanco) {
    CargaTiposDoc(combo, posicion, elementoBlanco, Nombre::Largo,
                  kNuncaOfrecidos + QStringList{QStringLiteral("07")});
}
void CargaComboTipoDocSin101y102(QComboBox* combo, int posicion, bool elementoBlanco) {
    CargaTiposDoc(combo, posicion, elementoBlanco, Nombre::Largo,
                  kNuncaOfrecidos + QStringList{QStringLiteral("101"), QStringLiteral("102")});
}

void CargaComboTipoDocSin99(QComboBox* combo, int posicion, bool elementoBlanco) {
    CargaTiposDoc(combo, posicion, elementoBlanco, Nombre::Largo, {QStringLiteral("99")});
}

void CargaComboFuncion(QComboBox* combo, const QString& numero, const FiltroParam& filtro, int largo,
                       int desde, bool primeroDetalle, bool elementoBlanco, int orden) {
    QVariantList extra;
    const QString cond = Condiciones(filtro, &extra);
    CargaLista(combo, numero, cond, extra, largo, desde, elementoBlanco, orden,
               primeroDetalle ? Disposicion::DetallePrimero : Disposicion::CodigoPrimero);
}

void CargaComboCodigoOculto(QComboBox* combo, const QString& numero, const FiltroParam& filtro, int largo,
                            int desde, bool primeroDetalle, bool elementoBlanco, int orden) {
    QVariantList extra;
    const QString cond = Condiciones(filtro, &extra);
    CargaLista(combo, numero, cond, extra, largo, desde, elementoBlanco, orden,
               primeroDetalle ? Disposicion::DetallePrimero : Disposicion::CodigoOculto);
}

void CargaComboLike(QComboBox* combo, const QString& numero, const QString& patron, int largo, int desde,
                    bool elementoBlanco, int orden, const FiltroParam& filtro) {
    QVariantList extra = {PatronSql(patron)};
    const QString cond = QStringLiteral(" AND Argumento LIKE ?") + Condiciones(filtro, &extra);
    CargaLista(combo, numero, cond, extra, largo, desde, elementoBlanco, orden, Disposicion::Like);
}

void CargaComboOrden(QComboBox* combo, const QString& numero, int largo, int desde) {
    Llenando llenando(combo, false);
    QSqlQuery q = dbBase.Consulta(
        QStringLiteral("SELECT Argumento, mid(Funcion, ?, ?) AS Func FROM PARAM WHERE Numero=?") + Orden(1),
        {desde, largo, numero});
    while (q.next()) combo->addItem(Vb::Texto(q.value(0)) + u' ' + Vb::Texto(q.value(1)));
}

void CargaComboParam(QComboBox* combo, const QString& numero, const QString& patron, int inicio, int largo,
                     int filtroInicio, int filtroLargo, short& orden) {
    if (orden == 0) orden = 2;
    Llenando llenando(combo, false);
    combo->addItem(QString());
    QVariantList valores = {inicio, largo, numero};
    QString cond;
    if (filtroInicio != 0 || filtroLargo != 0) {
        cond = QStringLiteral(" AND mid(Funcion, ?, ?) = ?");
        valores << filtroInicio << filtroLargo << patron;
    } else {
        cond = QStringLiteral(" AND Funcion LIKE ?");
        valores << PatronSql(patron);
    }
    QSqlQuery q = dbBase.Consulta(
        QStringLiteral("SELECT Argumento, mid(Funcion, ?, ?) AS Func FROM PARAM WHERE Numero=?") + cond +
            Orden(orden),
        valores);
    while (q.next()) {
        const QString arg = Vb::Texto(q.value(0)), func = Vb::Texto(q.value(1));
        QString texto;
        if (!TextoFila(func).isEmpty()) texto = Vb::Mid(func, arg == QLatin1String("12") ? 1 : 6, 22);
        combo->addItem(oUtilidad.AlineaIzquierda(arg, 2) + Vb::Space(5) + texto);
    }
}

void UbicaComboNumero(QComboBox* combo, const QString& valor, int n) {
    if (combo->count() == 0) return;
    Selecciona(combo, 0);
    const double buscado = Vb::Val(valor.trimmed());
    for (int i = 0; i < combo->count(); ++i) {
        Selecciona(combo, i);
        if (Vb::Val(Vb::Left(combo->itemText(i), n).trimmed()) == buscado) return;
    }
}

void UbicaComboCodigo(QComboBox* combo, const QString& codigo, int n) {
    if (combo->count() == 0) return;
    Selecciona(combo, 0);
    const QString buscado = codigo.trimmed();
    for (int i = 0; i < combo->count(); ++i) {
        Selecciona(combo, i);
        if (Vb::Left(Vb::Right(combo->itemText(i), 10).trimmed(), n) == buscado) return;
    }
}

ListaValores CargaListaParam(const QString& numero, int inicio, int largo, bool numerico) {
    ListaValores lista;
    QSqlQuery q = dbBase.Consulta(
        QStringLiteral("SELECT Funcion, Argumento FROM PARAM WHERE Numero=? ORDER BY val(Argumento), rowid"),
        {numero});
    while (q.next()) {
        const QString arg = Vb::Texto(q.value(1));
        lista.append(
            {numerico ? Vb::ValDec(arg).Texto() : arg, Vb::Mid(Vb::Texto(q.value(0)), inicio, largo)});
    }
    return lista;
}

ListaValores CargaListaTipoDoc() { return CargaListaParam(QStringLiteral("044"), 32, 11, true); }

ListaValores CargaListaUbigeo(const QString& tabla) {
    ListaValores lista;
    if (!Nombres::EsColumnaConocida(tabla, QStringLiteral("cod_ubigeo"))) return lista;
    // The table name was checked against the known tables.
    QSqlQuery q = dbBase.Consulta(QStringLiteral("SELECT cod_ubigeo FROM %1 ORDER BY 1").arg(tabla));
    while (q.next()) {
        const QString codigo = Vb::Texto(q.value(0));
        lista.append({codigo, DesUbigeo(codigo)});
    }
    return lista;
}

ConsultaSQL CargaComboRuc(const QString& formulario) {
    QString f = Vb::Texto(
        dbBase.Valor(QStringLiteral("SELECT Funcion FROM PARAM WHERE Numero='044' AND Argumento='6'")));
    // Without the RUC row: length 11 as a maximum.
    if (f.isEmpty()) f = Vb::Space(45) + QStringLiteral("11") + Vb::Space(82) + u'0';
    ConsultaSQL c;
    QString cond = QStringLiteral(" WHERE Tip_doc_d=6 ");
    if (Vb::Mid(f, 46, 2) == QLatin1String("11") && Vb::Val(Vb::Mid(f, 130, 1)) == 1)
        cond += QStringLiteral(" AND len(trim(Doc_id_d))=11 ");
    if (formulario == QLatin1String("0QVQ")) cond += QStringLiteral(" AND Tipo_Ingreso=2 ");
    if (TipoUsuario() != QLatin1String("0")) {
        cond += QStringLiteral(" AND Usuario =? Order by Tip_doc_d, doc_id_d ");
        c.valores << sSysUser;
    } else {
        cond += QStringLiteral(" ORDER BY Tip_doc_d, doc_id_d ");
    }
    c.sql = QStringLiteral(" SELECT * FROM CONT ") + cond;
    return c;
}
