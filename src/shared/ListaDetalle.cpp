#include "ListaDetalle.h"

#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>
#include <QWidget>

#include "Base.h"
#include "CursorOcupado.h"
#include "Ejecucion.h"
#include "Esquema.h"
#include "Globales.h"
#include "Grilla.h"
#include "Vb.h"
#include "Ventanas.h"

namespace {

const QString kClave = QStringLiteral("tip_doc_d = 6 AND doc_id_d = ? AND periodo = ? AND formulario = ?");

// A table or column name that is not in the module's schema never reaches SQL.
void CompruebaNombre(const QString& tabla, const QString& columna = QString()) {
    if (!Esquema::EsTabla(tabla)) throw FalloSQL{{3078, DescripcionJet(3078)}};
    if (!columna.isEmpty() && !Esquema::EsColumna(tabla, columna)) throw FalloSQL{{3265, DescripcionJet(3265)}};
}

bool EsFecha(const QString& tabla, const QString& columna) {
    const Tabla* t = Esquema::Busca(tabla);
    if (!t) return false;
    const int i = t->Indice(columna);
    return i >= 0 && t->columnas[static_cast<size_t>(i)].tipo == TipoJet::Date;
}

}  // namespace

Borrado Borrado::Por(const QString& tabla, const QStringList& columnas, const QString& condicion) {
    Borrado b;
    b.tabla = tabla;
    for (const QString& c : columnas) b.claves.emplace_back(c, c);
    b.condicion = condicion;
    return b;
}

ListaDetalle::ListaDetalle(DefListaDetalle def, QWidget* ventana, Grilla* grilla, QList<QAbstractButton*> botones)
    : QObject(grilla), def_(std::move(def)), ventana_(ventana), grilla_(grilla), botones_(std::move(botones)) {
    for (int i = 0; i < botones_.size(); ++i)
        if (QAbstractButton* b = botones_[i]) connect(b, &QAbstractButton::clicked, this, [this, i] { Click(i); });
    if (!def_.columnas.empty()) FijaColumnas(grilla_, def_.columnas);
    connect(grilla_, &Grilla::DobleClick, this, [this] {
        if (EsSoloLectura()) return;
        if (alDobleClic) alDobleClic();
        else if (def_.dobleClicModifica) Click(def_.iModificar);
    });
    connect(grilla_, &Grilla::CambioFila, this, [this](int, int) {
        if (!refrescando_ && alCambiarFila) alCambiarFila();
    });
}

QAbstractButton* ListaDetalle::Boton(int indice) const {
    return indice >= 0 && indice < botones_.size() ? botones_[indice] : nullptr;
}

QString ListaDetalle::Titulo() const { return ventana_ ? ventana_->windowTitle() : QString(); }

QString ListaDetalle::Ruc() const {
    if (ruc) return ruc();
    return ventana_ ? ventana_->property("sRuc").toString() : QString();
}

bool ListaDetalle::EsSoloLectura() const {
    if (soloLectura_) return true;
    if (historico) return historico();
    return ventana_ && ventana_->property("bHistorico").toBool();
}

void ListaDetalle::SoloLectura() {
    soloLectura_ = true;
    for (QAbstractButton* b : std::as_const(botones_))
        if (b) b->setEnabled(false);
}

// The WHERE text of the selection, its values appended to v.
QString ListaDetalle::Seleccion(QVariantList& v) const {
    QStringList partes;
    if (def_.conClave) {
        partes << kClave;
        v << Ruc().trimmed() << sEjercicio << sCodFormulario;
    }
    if (!def_.condicion.isEmpty()) {
        partes << QLatin1Char('(') + def_.condicion + QLatin1Char(')');
        if (def_.valores) v << def_.valores();
    }
    return partes.isEmpty() ? QString() : QStringLiteral(" WHERE ") + partes.join(QStringLiteral(" AND "));
}

void ListaDetalle::Enlaza() {
    for (const auto& [columna, lista] : def_.listas) grilla_->FijaListaValores(columna, lista());
    enlazada_ = true;
    Refresca(0);
}

void ListaDetalle::Refresca(int fila) {
    if (!enlazada_) return;
    QVariantList v;
    QString sql = def_.origen + Seleccion(v);
    if (!def_.orden.isEmpty()) sql += QStringLiteral(" ORDER BY ") + def_.orden;
    refrescando_ = true;
    const bool ok = grilla_->FijaConsulta(dbBase.Conexion(), sql, v);
    if (ok && fila > 0 && fila < grilla_->Filas()) grilla_->FijaFilaActual(fila);
    refrescando_ = false;
    if (!ok) MuestraFallo({BaseDatos::ErrorDe(grilla_->UltimoErrorSql(), sql)});
    CalculaTotal();
}

int ListaDetalle::Filas() const { return enlazada_ ? grilla_->Filas() : 0; }
int ListaDetalle::FilaActual() const { return grilla_->FilaActual(); }
QVariant ListaDetalle::Valor(const QString& columna) const { return grilla_->Valor(columna); }
QString ListaDetalle::Texto(const QString& columna) const { return Vb::Texto(grilla_->Valor(columna)); }

void ListaDetalle::CalculaTotal() {
    if (def_.columnaTotal.isEmpty() || !enlazada_) return;
    total_.clear();
    try {
        CompruebaNombre(def_.tabla, def_.columnaTotal);
        QVariantList v;
        QSqlQuery q = ConsultaOFalla(QStringLiteral("SELECT ") + def_.columnaTotal + QStringLiteral(" FROM ") + def_.tabla +
                                         Seleccion(v),
                                     v);
        // Amounts are summed exactly, as the numbers their texts hold.
        bool hay = false;
        Decimal suma;
        while (q.next()) {
            hay = true;
            suma = suma + Vb::ValDec(Vb::Texto(q.value(0)));
        }
        if (hay) total_ = suma.Texto();
    } catch (const FalloSQL& f) {
        MuestraFallo(f);
    }
    if (!cajaTotal_) return;
    if (auto* l = qobject_cast<QLabel*>(cajaTotal_)) l->setText(TotalMostrado());
    else if (auto* e = qobject_cast<QLineEdit*>(cajaTotal_)) e->setText(TotalMostrado());
}

QString ListaDetalle::TotalMostrado() const {
    return total_.isEmpty() ? QString() : Vb::Formato(total_, def_.formatoTotal);
}

bool ListaDetalle::Avisa(const AvisoLista& a) const {
    if (a.texto.isEmpty()) return false;
    Mensajes::Muestra(a.texto, a.icono, a.titulo.isEmpty() ? Titulo() : a.titulo);
    return true;
}

bool ListaDetalle::FilaElegida() const {
    if (grilla_->FilaActual() < 0) return false;
    const QString c = def_.columnaSeleccion.isEmpty() ? grilla_->Columnas().value(0) : def_.columnaSeleccion;
    return !Vb::Texto(grilla_->Valor(c)).trimmed().isEmpty();
}

void ListaDetalle::Click(int i) {
    if (i < 0) return;
    if (i == def_.iNuevo) Nuevo();
    else if (i == def_.iModificar) Modificar();
    else if (i == def_.iEliminar) Eliminar();
    else if (i == def_.iImportar) Importar();
    else if (otraAccion) otraAccion(i);
}

QVariantList ListaDetalle::Datos(bool nuevo) const {
    if (def_.datos) return def_.datos(nuevo);
    QVariantList v = def_.fijos;
    for (const QString& c : def_.columnasDatos) {
        if (nuevo) {
            v << QString();
            continue;
        }
        const QString t = Texto(c);
        v << (EsFecha(def_.tabla, c) ? Vb::IsoADma(t.left(10)) : t);
    }
    return v;
}

void ListaDetalle::AbreDialogo(bool nuevo) {
    const QString correl = def_.correl ? def_.correl(nuevo)
                                       : (correlVentana ? correlVentana()
                                                        : (ventana_ ? ventana_->property("sCorrel").toString() : QString()));
    AbreDetalle(Ruc(), static_cast<short>(nuevo ? def_.accionNuevo : def_.accionModificar), def_.dialogo,
                def_.valor ? def_.valor() : QString(), QString(), EsSoloLectura(), correl, Datos(nuevo));
}

void ListaDetalle::Nuevo() {
    if (antes && !antes(Accion::Nuevo)) return;
    AbreDialogo(true);
    Refresca(0);
    if (despues) despues(Accion::Nuevo);
}

void ListaDetalle::Modificar() {
    if (antes && !antes(Accion::Modificar)) return;
    if (Filas() < 1) {
        if (!Avisa(def_.sinFilasModificar)) return;
        Refresca(0);
        if (despues) despues(Accion::Modificar);
        return;
    }
    if (!FilaElegida()) {
        Avisa(def_.seleccionModificar);
        return;
    }
    const int fila = grilla_->FilaActual();
    AbreDialogo(false);
    Refresca(def_.recuerdaPosicion ? fila : 0);
    if (despues) despues(Accion::Modificar);
}

void ListaDetalle::Eliminar() {
    borro_ = false;
    if (antes && !antes(Accion::Eliminar)) return;
    if (Filas() < 1 && Avisa(def_.sinFilasEliminar)) {
        Refresca(0);
        if (despues) despues(Accion::Eliminar);
        return;
    }
    if (!FilaElegida()) {
        Avisa(def_.seleccionEliminar);
        return;
    }
    const int estilo = Msg::SiNo | def_.iconoPregunta | (def_.siPorDefecto ? 0 : Msg::Defecto2);
    if (Mensajes::Muestra(def_.pregunta, estilo, Titulo()) != Msg::RSi) {
        if (def_.primeraTrasNo) grilla_->FijaFilaActual(0);
        return;
    }
    try {
        CursorOcupado ocupado;
        Transaccion t;
        for (const Borrado& b : def_.borrados) {
            CompruebaNombre(b.tabla);
            QVariantList v;
            QString sql = QStringLiteral("DELETE FROM ") + b.tabla + QStringLiteral(" WHERE ") + kClave;
            v << Ruc().trimmed() << sEjercicio << sCodFormulario;
            for (const auto& [columna, deFila] : b.claves) {
                CompruebaNombre(b.tabla, columna);
                sql += QStringLiteral(" AND ") + columna + QStringLiteral(" = ?");
                v << Valor(deFila);
            }
            if (!b.condicion.isEmpty()) sql += QStringLiteral(" AND (") + b.condicion + QLatin1Char(')');
            EjecutaOFalla(sql, v);
        }
        if (!t.Confirma()) throw FalloSQL{{3146, DescripcionJet(3146)}};
        borro_ = true;
    } catch (const FalloSQL& f) {
        MuestraFallo(f);
    }
    Refresca(0);
    if (despues) despues(Accion::Eliminar);
}

void ListaDetalle::Importar() {
    if (antes && !antes(Accion::Importar)) return;
    AbreDetalle(Ruc(), static_cast<short>(def_.accionNuevo), def_.importador, QString(), QString(), EsSoloLectura(),
                correlVentana ? correlVentana() : (ventana_ ? ventana_->property("sCorrel").toString() : QString()),
                def_.datosImportar ? def_.datosImportar() : QVariantList{});
    Refresca(0);
    if (despues) despues(Accion::Importar);
}
