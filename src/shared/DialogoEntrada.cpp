#include "DialogoEntrada.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QSqlError>
#include <QSqlQuery>

#include "CajaFecha.h"
#include "CursorOcupado.h"
#include "Ejecucion.h"
#include "Esquema.h"
#include "Globales.h"
#include "OpcionSiNo.h"
#include "Teclas.h"
#include "Vb.h"

namespace {

const QString kClave = QStringLiteral(" WHERE tip_doc_d = 6 AND doc_id_d = ? AND periodo = ? AND formulario = ?");

void CompruebaNombre(const QString& tabla, const QString& columna = QString()) {
    if (!Esquema::EsTabla(tabla)) throw FalloSQL{{3078, DescripcionJet(3078)}};
    if (!columna.isEmpty() && !Esquema::EsColumna(tabla, columna)) throw FalloSQL{{3265, DescripcionJet(3265)}};
}

}  // namespace

DialogoEntrada::DialogoEntrada(QWidget* parent) : Ventana(parent) {
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
}

void DialogoEntrada::Form_Load() {
    // Filling the lists is not the user's change.
    bCargando = true;
    LlenaCombos();
    bCargando = false;
    if (DebeCargar()) {
        const bool bandera = config.cargaConBandera;
        if (bandera) bCargando = true;
        try {
            CargaRegistro();
        } catch (const FalloSQL& f) {
            MuestraFallo(f);
        }
        // The key of a row to change cannot change, found or not.
        for (const QString& c : std::as_const(config.claves)) Bloquea(Control(c));
        if (bandera) bCargando = false;
    }
    if (config.ayuda) setProperty("HelpContextID", config.ayuda);
}

void DialogoEntrada::Aviso(const QString& texto, int icono) const { Mensajes::Muestra(texto, icono, windowTitle()); }

void DialogoEntrada::AvisoDeEntrada(QWidget* caja, const QString& texto, int icono) {
    QStringList& dichos = avisados_[caja];
    if (dichos.contains(texto)) return;
    if (dichos.isEmpty()) caja->installEventFilter(this);
    dichos << texto;
    Aviso(texto, icono);
}

void DialogoEntrada::Fondo(QWidget* control, bool blanco) {
    if (!control) return;
    QPalette p = control->palette();
    p.setColor(QPalette::Base, blanco ? QColor(Qt::white) : control->palette().color(QPalette::Button));
    control->setPalette(p);
}

void DialogoEntrada::Bloquea(QWidget* control) {
    if (!control) return;
    control->setEnabled(false);
    Fondo(control, false);
}

bool DialogoEntrada::ValidaRegistro() { return AplicaReglas(reglas); }

bool DialogoEntrada::AplicaReglas(const std::vector<Regla>& lista) {
    for (const Regla& r : lista) {
        QString mensaje;
        if (r.prueba) {
            mensaje = r.prueba();
            if (mensaje.isEmpty()) continue;
        } else {
            if (!r.falla || !r.falla()) continue;
            mensaje = r.mensaje;
        }
        if (!mensaje.isEmpty()) Aviso(mensaje, r.icono);
        if (!r.foco.isEmpty())
            if (QWidget* c = Control(r.foco); c && (!r.focoSiHabilitado || c->isEnabled())) c->setFocus();
        return false;
    }
    return true;
}

// The checks a save runs after the rules: the duplicate of a new row, then the dialog's own.
bool DialogoEntrada::Chequeos(bool nuevo) {
    try {
        if (nuevo && ExisteRegistro()) {
            Aviso(config.mensajeDuplicado);
            return false;
        }
    } catch (const FalloSQL& f) {
        MuestraFallo(f);
        return false;
    }
    return ChequeosGrabacion();
}

bool DialogoEntrada::Guarda() {
    return EjecutaEnTransaccion([this] { GrabaRegistro(); });
}

void DialogoEntrada::Cierra() { done(QDialog::Accepted); }

void DialogoEntrada::Grabar() {
    if (!ValidaRegistro()) return;
    CursorOcupado ocupado;
    const bool nuevo = EsNuevo();
    if (!Chequeos(nuevo) || !Guarda()) return;
    avisados_.clear();  // the values were taken: what is typed next is a new entry
    DespuesDeGrabar();
    if (!nuevo || config.nuevoCierra) {
        Cierra();
        return;
    }
    LimpiaRegistro();
    if (QWidget* c = Control(config.primerControl); c && c->isEnabled()) c->setFocus();
}

void DialogoEntrada::Salir() {
    if (!bCambio) {
        Cierra();
        return;
    }
    const int r = Mensajes::Muestra(config.preguntaSalir, Msg::SiNoCancelar | Msg::Pregunta, windowTitle());
    if (r == Msg::RCancelar) return;
    if (r == Msg::RNo) {
        SalirSinGrabar();
        Cierra();
        return;
    }
    if (!ValidaRegistro()) return;
    if (!Chequeos(EsNuevo())) return;
    CursorOcupado ocupado;
    if (!Guarda()) return;
    DespuesDeGrabar();
    Cierra();
}

void DialogoEntrada::MarcaCambios(const std::vector<Cambio>& cambios) {
    for (const Cambio& c : cambios) {
        QObject* o = findChild<QObject*>(QString::fromLatin1(c.control));
        if (!o) continue;
        cambios_.emplace_back(o, c);
        const bool siempre = c.siempre;
        auto marca = [this, siempre] {
            if (!bCargando || siempre) bCambio = true;
        };
        switch (c.evento) {
            case Evento::Tecla: o->installEventFilter(this); break;
            case Evento::Texto:
                if (auto* e = qobject_cast<QLineEdit*>(o)) connect(e, &QLineEdit::textChanged, this, marca);
                break;
            case Evento::Eleccion:
                if (auto* cb = qobject_cast<QComboBox*>(o)) connect(cb, &QComboBox::currentIndexChanged, this, marca);
                else if (auto* op = qobject_cast<OpcionSiNo*>(o)) connect(op, &OpcionSiNo::Click, this, marca);
                else if (auto* b = qobject_cast<QAbstractButton*>(o))
                    connect(b, &QAbstractButton::toggled, this, [marca](bool si) {
                        if (si) marca();
                    });
                break;
        }
    }
}

bool DialogoEntrada::eventFilter(QObject* obj, QEvent* ev) {
    if (ev->type() == QEvent::FocusOut) {
        const Qt::FocusReason r = static_cast<QFocusEvent*>(ev)->reason();
        if (r != Qt::ActiveWindowFocusReason && r != Qt::PopupFocusReason) avisados_.remove(obj);
    }
    // A keystroke that types (Tab moves the focus and types nothing).
    const int codigo = ev->type() == QEvent::KeyPress ? Teclas::Codigo(static_cast<QKeyEvent*>(ev)) : 0;
    if (codigo != 0 && codigo != 9)
        for (const auto& [o, c] : cambios_)
            if (o == obj && c.evento == Evento::Tecla && (!bCargando || c.siempre)) bCambio = true;
    return Ventana::eventFilter(obj, ev);
}

void DialogoEntrada::LimpiaRegistro() {
    bCargando = true;
    for (QComboBox* c : findChildren<QComboBox*>()) c->setCurrentIndex(-1);
    for (OpcionSiNo* o : findChildren<OpcionSiNo*>()) o->FijaValor(QString());
    for (QLineEdit* e : findChildren<QLineEdit*>()) {
        if (e->parent() && qobject_cast<QComboBox*>(e->parent())) continue;
        if (auto* f = qobject_cast<CajaFecha*>(e)) f->FijaTexto(QString());
        else e->clear();
    }
    bCargando = false;
    bCambio = false;
}

QVariant DialogoEntrada::FechaIso(const CajaFecha* caja) {
    const QString iso = caja ? Vb::DmaAIso(caja->Texto()) : QString();
    return iso.isEmpty() ? QVariant() : QVariant(iso);
}

void DialogoEntrada::VigilaFecha(CajaFecha* caja, const QString& mensaje) {
    if (!caja) return;
    connect(caja, &QLineEdit::textChanged, this, [this, caja, mensaje] {
        const QString t = caja->Texto();
        if (t.contains(u'_') || caja->EsFecha()) return;
        Aviso(mensaje);
        caja->setFocus();
    });
}

namespace {
// A key column holds no Null: an empty key value is the empty text (a member
// the opener gave an empty text keeps its null default).
QVariant ValorClave(const DialogoEntrada::Campo& c) {
    const QVariant v = c.valor ? c.valor() : QVariant();
    return v.typeId() == QMetaType::QString && v.toString().isNull() ? QVariant(QStringLiteral("")) : v;
}

// The WHERE text locating a Registro's row, its values appended.
QString Donde(const DialogoEntrada::Registro& r, const QString& ruc, QVariantList& v) {
    CompruebaNombre(r.tabla);
    QString sql = kClave;
    v << ruc << sEjercicio << sCodFormulario;
    for (const DialogoEntrada::Campo& c : r.claves) {
        CompruebaNombre(r.tabla, c.columna);
        sql += QStringLiteral(" AND ") + c.columna + QStringLiteral(" = ?");
        v << ValorClave(c);
    }
    return sql;
}
}  // namespace

QSqlRecord DialogoEntrada::LeeRegistro(const Registro& r) {
    QVariantList v;
    const QString where = Donde(r, RucRegistro(), v);
    QSqlQuery q = ConsultaOFalla(QStringLiteral("SELECT * FROM ") + r.tabla + where, v);
    if (q.next()) return q.record();
    return {};
}

bool DialogoEntrada::ExisteFila(const Registro& r) {
    QVariantList v;
    const QString where = Donde(r, RucRegistro(), v);
    return ValorOFalla(QStringLiteral("SELECT 1 FROM ") + r.tabla + where, v).isValid();
}

bool DialogoEntrada::ExisteRegistro() {
    const Registro r = DefRegistro();
    return !r.tabla.isEmpty() && ExisteFila(r);
}

void DialogoEntrada::GrabaRegistro() {
    const Registro r = DefRegistro();
    if (!r.tabla.isEmpty()) Upsert(r);
}

void DialogoEntrada::Upsert(const Registro& r) {
    QVariantList clave;
    const QString where = Donde(r, RucRegistro(), clave);
    const bool cnumero = !r.cnumero.isEmpty() && Esquema::EsColumna(r.tabla, QStringLiteral("cnumero"));
    QStringList columnas;
    QVariantList valores;
    for (const Campo& c : r.datos) {
        CompruebaNombre(r.tabla, c.columna);
        columnas << c.columna;
        valores << (c.valor ? c.valor() : QVariant());
    }
    if (cnumero) {
        columnas << QStringLiteral("cnumero");
        valores << r.cnumero;
    }
    if (ValorOFalla(QStringLiteral("SELECT 1 FROM ") + r.tabla + where, clave).isValid()) {
        if (columnas.isEmpty()) return;
        QStringList asignaciones;
        for (const QString& c : std::as_const(columnas)) asignaciones << c + QStringLiteral(" = ?");
        EjecutaOFalla(QStringLiteral("UPDATE ") + r.tabla + QStringLiteral(" SET ") + asignaciones.join(QStringLiteral(", ")) +
                          where,
                      valores + clave);
        return;
    }
    QStringList nombres = {QStringLiteral("tip_doc_d"), QStringLiteral("doc_id_d"), QStringLiteral("periodo"),
                           QStringLiteral("formulario")};
    QVariantList nuevos = {6, RucRegistro(), sEjercicio, sCodFormulario};
    for (const auto* lista : {&r.claves, &r.soloNuevo})
        for (const Campo& c : *lista) {
            CompruebaNombre(r.tabla, c.columna);
            nombres << c.columna;
            nuevos << (lista == &r.claves ? ValorClave(c) : (c.valor ? c.valor() : QVariant()));
        }
    nombres << columnas;
    nuevos << valores;
    QStringList marcas;
    for (int i = 0; i < nombres.size(); ++i) marcas << QStringLiteral("?");
    EjecutaOFalla(QStringLiteral("INSERT INTO ") + r.tabla + QStringLiteral(" (") + nombres.join(QStringLiteral(", ")) +
                      QStringLiteral(") VALUES (") + marcas.join(QLatin1Char(',')) + QLatin1Char(')'),
                  nuevos);
}

bool DialogoEntrada::LargosValidos(const Registro& r) {
    const Tabla* t = Esquema::Busca(r.tabla);
    if (!t) return true;
    for (const auto* lista : {&r.claves, &r.soloNuevo, &r.datos})
        for (const Campo& c : *lista) {
            const int i = t->Indice(c.columna);
            if (i < 0 || !c.valor) continue;
            const Columna& col = t->columnas[static_cast<size_t>(i)];
            const QVariant v = c.valor();
            if (col.tipo != TipoJet::Text || col.tam <= 0 || v.isNull() || Vb::Texto(v).size() <= col.tam) continue;
            Aviso(QStringLiteral("El valor de %1 excede los %2 caracteres permitidos.").arg(col.nombre).arg(col.tam));
            return false;
        }
    return true;
}

long DialogoEntrada::SiguienteNumero(const QString& tabla, const QString& columna, const std::vector<Campo>& filtro) {
    Registro r;
    r.tabla = tabla;
    r.claves = filtro;
    CompruebaNombre(tabla, columna);
    QVariantList v;
    const QString where = Donde(r, RucRegistro(), v);
    const QVariant m = ValorOFalla(QStringLiteral("SELECT max(val(") + columna + QStringLiteral(")) FROM ") + tabla + where, v);
    return (m.isNull() ? 0L : static_cast<long>(m.toLongLong())) + 1;
}
