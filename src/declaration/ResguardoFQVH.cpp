#include "ResguardoFQVH.h"

#include <QAbstractButton>
#include <QApplication>
#include <QBoxLayout>
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>
#include <QSignalBlocker>
#include <QStackedWidget>
#include <QTabWidget>
#include <QAbstractItemView>

#include "Base.h"
#include "BarradeEstadoZOV.h"
#include "Rutinas.h"
#include "FormaDePagoZOV.h"
#include "FrmQVH.h"
#include "Globales.h"
#include "Grilla.h"
#include "Mensajes.h"
#include "importacion/PagosMensuales.h"
#include "PestanaBalanceFQVH.h"
#include "casillas/DetCasillas.h"
#include "casillas/DetalleAsistentes.h"
#include "casillas/EntradaCasillas.h"
#include "detalle/SeccionesFQVH.h"
#include "grabacion/Grabacion.h"

struct ResguardoFQVH::Foto {
    ModeloCasillas::Foto modelo;
    CalculoDeclaracion::Foto calculo;
    IdentificacionFQVH::Foto ident;
    MatrizCasillas matriz, matriz2;
    QHash<int, QString> sCas;
    QHash<ParOpciones*, ParOpciones::Estado> pares;
    QHash<QComboBox*, int> combos;
    QHash<QCheckBox*, int> marcas;
    QHash<QLineEdit*, QString> textos;
    QHash<QLabel*, QString> rotulos;
    struct Control {
        bool deshabilitado = false;
        bool oculto = false;
        bool soloLectura = false;
        std::optional<QPalette> paleta;  // a box's and a list's colours
    };
    QHash<QWidget*, Control> controles;
    struct Pestanas {
        QList<bool> habilitada, visible;
        int actual = -1;
    };
    QHash<QTabWidget*, Pestanas> pestanas;
    QHash<Grilla*, int> filas;
    QString ubigeoZona, formapago, banco, numcheque, importe;
    // The taxpayer of a new return, as the window and the main window's status bar hold it.
    QString sRuc, sDeclaracionNueva, barraRuc, barraRazon;
    qint64 baseTrabajo = 0;
    QPointer<QWidget> foco;
};

namespace {

// The controls of the window a user sees and the handlers switch: named,
// not the parts Qt builds inside its own controls.
template <typename T>
QList<T*> Propios(FrmQVH& w) {
    QList<T*> r;
    for (T* c : w.findChildren<T*>()) {
        const QString n = c->objectName();
        if (n.isEmpty() || n.startsWith(QLatin1String("qt_")) || c->window() != &w) continue;
        r << c;
    }
    return r;
}

// A tab control's page: its stack shows and hides it.
bool EsPaginaDePila(const QWidget* c) { return qobject_cast<QStackedWidget*>(c->parentWidget()); }

// The boxes outside the casilla array that the user types or picks into;
// what the window works out and shows there is not the user's.
bool EsTextoDelUsuario(const FrmQVH& w, QLineEdit* e) {
    if (qobject_cast<QComboBox*>(e->parentWidget())) return false;
    if (e->objectName().startsWith(QLatin1String("txtValor("))) return false;
    for (QLineEdit* x : {w.TxtAyuda, w.TxtAyuda1, w.TxtNumRuc, w.TxtRazon, w.txtSaldoFavorContrib,
                         w.txtTotalSaldoItanNoAplicado, w.txtTotalImpuestoRenta, w.txtTotalHidrocar, w.TxtCasilla884,
                         w.TxtTotalSaldo})
        if (x == e) return false;
    return true;
}

// What a box holds of the user's: a masked box's separators and blanks are
// its empty text.
QString Tecleado(const QString& texto, const QString& mascara) {
    QString t = texto.trimmed();
    if (!mascara.isEmpty()) {
        bool algo = false;
        for (QChar c : t) algo = algo || c.isLetterOrNumber();
        if (!algo) return QString();
    }
    return t;
}

// The layout, inside `l`, that holds `x` itself.
QLayout* LayoutDe(QLayout* l, const QWidget* x) {
    if (!l) return nullptr;
    if (l->indexOf(const_cast<QWidget*>(x)) >= 0) return l;
    for (int i = 0; i < l->count(); ++i)
        if (QLayout* hijo = l->itemAt(i)->layout())
            if (QLayout* r = LayoutDe(hijo, x)) return r;
    return nullptr;
}

// The caption a user reads beside a control: the row's caption in its
// frame (the question written before it on its line), else the frame's title.
QString Rotulo(const QWidget* c) {
    if (const QVariant r = c->property("rotulo"); r.isValid()) return r.toString();
    for (const QWidget* x = c; x && !x->isWindow(); x = x->parentWidget()) {
        const QWidget* padre = x->parentWidget();
        if (!padre || !padre->layout()) continue;
        if (auto* b = qobject_cast<QBoxLayout*>(LayoutDe(padre->layout(), x)))
            for (int i = b->indexOf(const_cast<QWidget*>(x)) - 1; i >= 0; --i)
                if (auto* l = qobject_cast<QLabel*>(b->itemAt(i)->widget()); l && !l->text().trimmed().isEmpty())
                    return l->text();
        if (auto* f = qobject_cast<QFormLayout*>(padre->layout()))
            if (auto* l = qobject_cast<QLabel*>(f->labelForField(const_cast<QWidget*>(x)))) return l->text();
        if (auto* g = qobject_cast<QGridLayout*>(padre->layout())) {
            const int i = g->indexOf(x);
            if (i >= 0) {
                int fila = 0, col = 0, filas = 0, cols = 0;
                g->getItemPosition(i, &fila, &col, &filas, &cols);
                // The caption on the row's left, or above the box.
                for (const auto& [f, k] : {std::pair{fila, 0}, std::pair{fila - 1, col}}) {
                    if (f < 0 || (f == fila && k == col)) continue;
                    if (QLayoutItem* it = g->itemAtPosition(f, k))
                        if (auto* l = qobject_cast<QLabel*>(it->widget()); l && !l->text().trimmed().isEmpty())
                            return l->text();
                }
            }
        }
        if (auto* marco = qobject_cast<const QGroupBox*>(padre); marco && !marco->title().trimmed().isEmpty())
            return marco->title();
    }
    return c->objectName();
}

QString Limpio(QString s) { return s.remove(u'&').simplified(); }

// A long question named by its start.
QString Corto(const QString& s) {
    if (s.size() <= 70) return s;
    const qsizetype corte = s.lastIndexOf(u' ', 70);
    return s.left(corte > 30 ? corte : 70) + QStringLiteral("…");
}

// "a, b y c"
QString Enumera(const QStringList& l) {
    if (l.size() < 2) return l.join(QString());
    return QStringList(l.mid(0, l.size() - 1)).join(QStringLiteral(", ")) + QStringLiteral(" y ") + l.last();
}

// The same figure in another picture ("1000", "1,000") is no change.
bool MismaCifra(const QString& a, const QString& b) {
    if (a.trimmed() == b.trimmed()) return true;
    static const QRegularExpression cifra(QStringLiteral("^\\s*[-(]?[0-9,]+(\\.[0-9]*)?\\)?\\s*$"));
    return cifra.match(a).hasMatch() && cifra.match(b).hasMatch() && Casillas::Lee(a) == Casillas::Lee(b);
}

// The same figure in box n, in whichever of its pictures: a box that shows
// its figure between parentheses whatever its sign takes "5" for its "(5)".
bool MismaCifraDe(int n, const QString& a, const QString& b) {
    if (MismaCifra(a, b)) return true;
    if (!Casillas::ParentesisSinSigno(n)) return false;
    static const QRegularExpression cifra(QStringLiteral("^\\s*[-(]?[0-9,]+(\\.[0-9]*)?\\)?\\s*$"));
    return cifra.match(a).hasMatch() && cifra.match(b).hasMatch() &&
           Casillas::Lee(a).Abs() == Casillas::Lee(b).Abs();
}

// The rows a work table lost, in the user's words; none where every casilla
// they detail is named already with its detail.
QString NombreTabla(const QString& tabla, const QStringList& columnas, const QList<QVariantList>& filas,
                    const QSet<int>& conDetalle) {
    const QString t = tabla.toUpper();
    const auto valores = [&](const char* columna) {
        QStringList r;
        const int i = columnas.indexOf(QString::fromLatin1(columna), 0);
        int j = i;
        for (int k = 0; k < columnas.size() && j < 0; ++k)
            if (columnas[k].compare(QLatin1String(columna), Qt::CaseInsensitive) == 0) j = k;
        for (const QVariantList& f : filas) {
            const QString v = f.value(j).toString().trimmed();
            if (j >= 0 && !v.isEmpty() && !r.contains(v)) r << v;
        }
        return r;
    };
    if (t == QLatin1String("TMPACTA")) {
        QStringList c;
        for (const QString& v : valores("tipo_asist")) {
            const int n = Importacion::PagosMensuales::CasillaDeTipo(v);
            if (!conDetalle.contains(n)) c << (n ? QString::number(n) : v);
        }
        if (c.isEmpty()) return QString();
        return (c.size() == 1 ? QStringLiteral("el detalle mensual de la casilla ")
                              : QStringLiteral("el detalle mensual de las casillas ")) +
               Enumera(c);
    }
    if (t == QLatin1String("TMPFQVUBALANCE")) return QStringLiteral("los importes del Balance de Comprobación");
    if (t == QLatin1String("TMPFQVUCOLCAB") || t == QLatin1String("TMPFQVUCOLDET"))
        return QStringLiteral("los contratos de colaboración empresarial");
    if (t == QLatin1String("TMPFQVXDONAC")) return QStringLiteral("el detalle de donaciones de la casilla 227");
    for (const char* conCasilla : {"TMPFQVGDETVAR", "TMPFQVWDET", "DET", "TMPFQVWCREDITOS", "TMPFQVURTAFTEEXT", "TMPFQVKREOEMP"})
        if (t == QLatin1String(conCasilla)) {
            QStringList c;
            for (const QString& v : valores("casilla"))
                if (!conDetalle.contains(v.toInt())) c << v;
            if (c.isEmpty() && !valores("casilla").isEmpty()) return QString();
            return c.isEmpty() ? QStringLiteral("el detalle de sus casillas")
                               : (c.size() == 1 ? QStringLiteral("el detalle de la casilla ")
                                                : QStringLiteral("el detalle de las casillas ")) +
                                     Enumera(c);
        }
    // The registers by what their grids list.
    static const QHash<QString, const char*> kRegistros = {
        {"TMPFQVUNODOMIC", "el detalle de gastos de no domiciliados"},
        {"TMPFQVUALQUILER", "el detalle de gastos por alquileres"},
        {"TMPFQVGSOCIOS", "el detalle de socios"},
        {"TMPFQVWVEHIC", "el detalle de vehículos"},
        {"TMPFQVGDESMEDROS", "el detalle de desmedros"},
        {"TMPFQVGMERMAS", "el detalle de mermas"},
        {"TMPFQVKDESUSO", "el detalle de deducciones por desuso u obsolescencia"},
        {"TMPFQVGPEREXTRA", "el detalle de pérdidas extraordinarias"},
        {"TMPFQVGREGALIAS", "el detalle de regalías"},
        {"TMPFQVKOPERFIN", "el detalle de operaciones financieras"},
        {"TMPFQVXIDERTA", "el detalle de rentas internacionales"},
        {"TMPFQVWGASINV", "el detalle de gastos de investigación"},
        {"TMPFQVUEXPORTA", "el detalle de exportaciones"},
        {"TMPFQVTGASREP", "el detalle de gastos de representación"},
        {"TMPFQVRMINERIA", "los anexos de minería"},
        {"TMPFQVJHIDROCAR", "los anexos de hidrocarburos"},
        {"TMPFQVJDISLEG", "el detalle de la distribución legal de la renta"},
    };
    if (const char* r = kRegistros.value(t)) return QString::fromUtf8(r);
    return QStringLiteral("los registros de %1").arg(t.mid(6).toLower());
}

}  // namespace

ResguardoFQVH::ResguardoFQVH(FrmQVH& w) : w_(w) {}
ResguardoFQVH::~ResguardoFQVH() = default;

void ResguardoFQVH::Consiente(const QStringList& tablas) {
    if (tablas.isEmpty()) todoConsentido_ = true;
    for (const QString& t : tablas) tablasConsentidas_.insert(t.toUpper());
}

ResguardoFQVH::DelPrograma::DelPrograma(ResguardoFQVH& r) : r_(r) {
    // What the user typed up to here is the user's change, as the box is left.
    if (r_.programa_++ == 0 && r_.caja_ && r_.profundidad_ == 0) r_.SaleCaja(r_.caja_);
}

ResguardoFQVH::DelPrograma::~DelPrograma() {
    if (--r_.programa_ > 0) return;
    const int n = r_.w_.foco_.caja;
    if (n && QApplication::focusWidget() == r_.w_.txtValor(n)) r_.EntraCaja(n);
}

bool ResguardoFQVH::Revierte() {
    if (!caja_ && (profundidad_ == 0 || !guardando_)) return false;
    revierte_ = true;
    return true;
}

void ResguardoFQVH::Asienta() {
    combos_.clear();
    for (QComboBox* c : Propios<QComboBox>(w_)) combos_.insert(c, c->currentIndex());
    marcas_.clear();
    for (QCheckBox* c : Propios<QCheckBox>(w_)) marcas_.insert(c, c->checkState());
}

ResguardoFQVH::Foto ResguardoFQVH::Toma(QObject* control) const {
    Foto f;
    f.modelo = w_.modelo_.Toma();
    f.calculo = w_.calc_.Toma();
    if (w_.identificacion_) f.ident = w_.identificacion_->Toma();
    f.matriz = aDetCasillas;
    f.matriz2 = aDetCasillas2;
    f.sCas = w_.sCas_;
    for (ParOpciones* p : std::as_const(w_.opciones_)) f.pares.insert(p, p->Toma());
    for (QComboBox* c : Propios<QComboBox>(w_)) f.combos.insert(c, c->currentIndex());
    for (QCheckBox* b : Propios<QCheckBox>(w_)) f.marcas.insert(b, b->checkState());
    for (QLineEdit* e : Propios<QLineEdit>(w_))
        if (!e->objectName().startsWith(QLatin1String("txtValor("))) f.textos.insert(e, e->text());
    for (QLabel* l : Propios<QLabel>(w_)) f.rotulos.insert(l, l->text());
    for (QWidget* c : Propios<QWidget>(w_)) {
        Foto::Control k;
        k.deshabilitado = c->testAttribute(Qt::WA_ForceDisabled);
        k.oculto = c->isHidden();
        if (auto* e = qobject_cast<QLineEdit*>(c)) k.soloLectura = e->isReadOnly();
        if (qobject_cast<QLineEdit*>(c) || qobject_cast<QComboBox*>(c)) k.paleta = c->palette();
        f.controles.insert(c, k);
    }
    for (QTabWidget* t : w_.findChildren<QTabWidget*>()) {
        Foto::Pestanas p;
        for (int i = 0; i < t->count(); ++i) {
            p.habilitada << t->isTabEnabled(i);
            p.visible << t->isTabVisible(i);
        }
        p.actual = t->currentIndex();
        f.pestanas.insert(t, p);
    }
    for (Grilla* g : w_.findChildren<Grilla*>()) f.filas.insert(g, g->FilaActual());
    f.ubigeoZona = sUbigeoZona;
    if (FormaDePagoZOV* p = w_.FormaDePagoZOV1) {
        f.formapago = p->formapago();
        f.banco = p->banco();
        f.numcheque = p->numcheque();
        f.importe = p->importe();
    }
    f.baseTrabajo = w_.baseTrabajo_;
    f.sRuc = w_.sRuc;
    f.sDeclaracionNueva = w_.sDeclaracionNueva;
    if (const BarradeEstadoZOV* b = BarradeEstadoZOV::Principal()) {
        f.barraRuc = b->numdoc();
        f.barraRazon = b->razonsocial();
    }
    f.foco = QApplication::focusWidget();
    // The control the user changed, as it was before.
    if (auto* p = qobject_cast<ParOpciones*>(control)) {
        f.pares[p].seleccion = p->Anterior();
        f.pares[p].limpiada = false;
    } else if (auto* c = qobject_cast<QComboBox*>(control)) {
        f.combos[c] = combos_.value(c, c->currentIndex());
    } else if (auto* k = qobject_cast<QCheckBox*>(control)) {
        f.marcas[k] = marcas_.value(k, k->checkState());
    } else if (auto* p = qobject_cast<FormaDePagoZOV*>(control)) {
        f.formapago = p->Anterior();
    } else if (auto* caja = qobject_cast<CajaImporte*>(control)) {
        // A code typed in its box: the text it had when the user came in.
        if (const int n = w_.cajas_.key(caja, 0); n && w_.foco_.caja == n) f.modelo[n].texto = w_.foco_.texto;
    }
    return f;
}

void ResguardoFQVH::Vuelve(const Foto& f, bool conFoco) {

    // The rows first: the grids and the totals read them.
    if (!dbBase.Diario().isEmpty()) {
        const ErrorSQL e = dbBase.DeshaceDiario();
        if (e.Hay()) Mensajes::Muestra(QStringLiteral("Error Número : ") + QString::number(e.numero) + u'\n' + e.texto,
                                       Msg::Critico, QStringLiteral("Error al Ejecutar Sentencia SQL"));
        for (auto it = f.filas.cbegin(); it != f.filas.cend(); ++it) {
            const QSignalBlocker b(it.key());
            it.key()->Refresca();
            if (it.value() >= 0 && it.value() < it.key()->Filas()) it.key()->FijaFilaActual(it.value());
        }
        if (w_.balance_) w_.balance_->Resuma(false);
    }
    dbBase.TerminaDiario();
    w_.modelo_.Vuelve(f.modelo);
    w_.calc_.Vuelve(f.calculo);
    if (w_.identificacion_) w_.identificacion_->Vuelve(f.ident);
    aDetCasillas = f.matriz;
    aDetCasillas2 = f.matriz2;
    w_.sCas_ = f.sCas;
    for (auto it = f.pares.cbegin(); it != f.pares.cend(); ++it)
        if (!(it.key()->Toma() == it.value())) it.key()->Vuelve(it.value());
    for (auto it = f.combos.cbegin(); it != f.combos.cend(); ++it)
        if (it.key()->currentIndex() != it.value()) {
            const QSignalBlocker b(it.key());
            it.key()->setCurrentIndex(it.value());
        }
    for (auto it = f.marcas.cbegin(); it != f.marcas.cend(); ++it) {
        if (it.key()->checkState() == it.value()) continue;
        const QSignalBlocker b(it.key());
        it.key()->setCheckState(static_cast<Qt::CheckState>(it.value()));
    }
    for (auto it = f.textos.cbegin(); it != f.textos.cend(); ++it)
        if (it.key()->text() != it.value()) {
            const QSignalBlocker b(it.key());
            it.key()->setText(it.value());
        }
    for (auto it = f.rotulos.cbegin(); it != f.rotulos.cend(); ++it)
        if (it.key()->text() != it.value()) it.key()->setText(it.value());
    if (FormaDePagoZOV* p = w_.FormaDePagoZOV1) {
        const QSignalBlocker b(p);
        p->setFormapago(f.formapago);
        p->setBanco(f.banco);
        p->setNumcheque(f.numcheque);
        p->setImporte(f.importe);
    }
    for (auto it = f.controles.cbegin(); it != f.controles.cend(); ++it) {
        QWidget* c = it.key();
        if (c->testAttribute(Qt::WA_ForceDisabled) != it->deshabilitado) c->setEnabled(!it->deshabilitado);
        if (!EsPaginaDePila(c) && c->isHidden() != it->oculto) c->setHidden(it->oculto);
        if (auto* e = qobject_cast<QLineEdit*>(c); e && e->isReadOnly() != it->soloLectura) e->setReadOnly(it->soloLectura);
        if (it->paleta && !(c->palette() == *it->paleta)) c->setPalette(*it->paleta);
    }
    for (auto it = f.pestanas.cbegin(); it != f.pestanas.cend(); ++it) {
        QTabWidget* t = it.key();
        for (int i = 0; i < t->count() && i < it->visible.size(); ++i) {
            if (t->isTabVisible(i) != it->visible[i]) t->setTabVisible(i, it->visible[i]);
            if (t->isTabEnabled(i) != it->habilitada[i]) t->setTabEnabled(i, it->habilitada[i]);
        }
        if (t->currentIndex() != it->actual) {
            const QSignalBlocker b(t);
            t->setCurrentIndex(it->actual);
        }
    }
    sUbigeoZona = f.ubigeoZona;
    w_.baseTrabajo_ = f.baseTrabajo;
    w_.sRuc = f.sRuc;
    w_.sDeclaracionNueva = f.sDeclaracionNueva;
    if (const BarradeEstadoZOV* b = BarradeEstadoZOV::Principal();
        b && (b->numdoc() != f.barraRuc || b->razonsocial() != f.barraRazon))
        ActualizaBarra(f.barraRuc, f.barraRazon, sEjercicio, sCodFormulario);
    if (conFoco && f.foco && f.foco != QApplication::focusWidget() && f.foco->isVisible() && f.foco->isEnabled())
        f.foco->setFocus();
}

// A document type's box and its list are one choice: what the user changes
// in one, the other follows.
bool ResguardoFQVH::MismaEleccion(const QObject* otro) const {
    const std::pair<const QObject*, const QObject*> pares[] = {{w_.txtValor(687), w_.cboContador},
                                                               {w_.txtValor(225), w_.cboTipDocRepLegal}};
    for (const auto& [caja, lista] : pares)
        if ((otro == caja && disparador_ == lista) || (otro == lista && disparador_ == caja)) return true;
    return false;
}

QStringList ResguardoFQVH::Perdido(const Foto& antes, qsizetype escrituras) const {
    QStringList que;
    // Figures the user typed or an assistant or list gave.
    QList<int> casillas;
    for (auto it = antes.modelo.cbegin(); it != antes.modelo.cend(); ++it) {
        const int n = it.key();
        const ModeloCasillas::Estado& e = it.value();
        CajaImporte* caja = w_.txtValor(n);
        if (!caja || n == cajaPropia_ || casillasConsentidas_.contains(n) || e.texto.trimmed().isEmpty() || e.bloqueada ||
            MismaEleccion(caja))
            continue;
        if ((CalculoDeclaracion::CasillasCalculadas().contains(n) || e.calculada) && !detallesBorrados_.contains(n))
            continue;
        // A stored figure the window works out again in a box it leaves
        // open is the window's own total; one the change closes the box
        // over (a tax the user types, now worked out) is the user's.
        if (e.cargada && w_.modelo_.Calculada(n) && w_.modelo_.Habilitada(n) && !w_.modelo_.Bloqueada(n)) continue;
        // The "0" a closed payment leaves is the window's.
        if ((n == 180 || n == 181) && Casillas::Lee(e.texto).EsCero()) continue;
        // Emptied, or replaced by another figure (worked out, set by a
        // handler, or nothing): the figure the user gave is gone either way.
        const QString ahora = w_.modelo_.Texto(n).trimmed();
        if (!ahora.isEmpty() && MismaCifraDe(n, e.texto, ahora)) continue;
        casillas << n;
    }
    std::sort(casillas.begin(), casillas.end());
    QStringList cifras, asistentes;
    for (int n : std::as_const(casillas)) (Casillas::EsAsistente(n) ? asistentes : cifras) << QString::number(n);
    const auto cuales = [](const QStringList& l) {
        return (l.size() == 1 ? QStringLiteral("la casilla ") : QStringLiteral("las casillas ")) + Enumera(l);
    };
    if (!cifras.isEmpty()) que << cuales(cifras);
    if (!asistentes.isEmpty()) que << cuales(asistentes) + QStringLiteral(" con su detalle");
    // Texts.
    for (QLineEdit* e : Propios<QLineEdit>(w_)) {
        const auto it = antes.textos.constFind(e);
        if (it == antes.textos.cend() || e == disparador_ || !EsTextoDelUsuario(w_, e)) continue;
        const QString antesTexto = Tecleado(it.value(), e->inputMask());
        if (antesTexto.isEmpty() || antesTexto == Tecleado(e->text(), e->inputMask())) continue;
        const QString nombre = QStringLiteral("«%1»").arg(Corto(Limpio(Rotulo(e)).remove(QRegularExpression(QStringLiteral("\\s*:$")))));
        if (!que.contains(nombre)) que << nombre;
    }
    // Choices of a list.
    for (QComboBox* c : Propios<QComboBox>(w_)) {
        const auto it = antes.combos.constFind(c);
        if (it == antes.combos.cend() || c == w_.CmbRuc || c == w_.CmbEjercicio || c == disparador_ || it.value() < 0 ||
            MismaEleccion(c))
            continue;
        const QString antesTexto = c->itemText(it.value()).trimmed();
        if (antesTexto.isEmpty() || c->currentIndex() == it.value()) continue;
        que << QStringLiteral("la elección «%1»").arg(antesTexto.left(60).simplified());
    }
    // Answers the user gave that hold something: a "No" opens nothing, and
    // what a new window holds is no one's work.
    for (ParOpciones* p : w_.findChildren<ParOpciones*>()) {
        const auto it = antes.pares.constFind(p);
        if (it == antes.pares.cend()) continue;
        const int s = it.value().seleccion;
        if (p == disparador_ || s < 0 || p->Seleccion() == s || !p->Boton(s) ||
            Limpio(p->Boton(s)->text()) == QLatin1String("No"))
            continue;
        const QString nombre = p->Boton(p->Boton(0) ? 0 : 1)->objectName().section(u'(', 0, 0);
        if (w_.respuestasNuevas_.value(nombre, -1) == s) continue;
        que << QStringLiteral("la respuesta «%1» a «%2»").arg(Limpio(p->Boton(s)->text()), Corto(Limpio(Rotulo(p))));
    }
    // Ticks.
    for (QCheckBox* k : Propios<QCheckBox>(w_)) {
        const auto it = antes.marcas.constFind(k);
        if (it == antes.marcas.cend()) continue;
        // The concepts of a rectification go with its answer.
        if (k == disparador_ || it.value() != Qt::Checked || k->checkState() == Qt::Checked || k == w_.ChkRenta ||
            k == w_.ChkITF)
            continue;
        que << QStringLiteral("la marca «%1»").arg(Limpio(k->text()));
    }
    // Rows of the work tables, by table.
    QHash<QString, QList<QVariantList>> filas;
    QStringList orden;
    const QList<BaseDatos::Escritura> diario = dbBase.Diario().mid(0, escrituras);
    for (qsizetype k = 0; k < diario.size(); ++k) {
        const BaseDatos::Escritura& e = diario[k];
        if (e.tipo == BaseDatos::Escritura::Alta) continue;
        bool propia = false;
        for (const auto& [desde, hasta] : filasPropias_) propia = propia || (k >= desde && k < hasta);
        if (propia) continue;
        const QString t = e.tabla.toUpper();
        if (tablasConsentidas_.contains(t)) continue;
        if (e.tipo == BaseDatos::Escritura::Cambio) {
            // A row changed loses what it held where a value went.
            QSqlQuery q = dbBase.Consulta(QStringLiteral("SELECT * FROM ") + e.tabla + QStringLiteral(" WHERE rowid = ?"),
                                          {e.filaNueva});
            // A value emptied (a zero too) or turned to zero; one worked out
            // again is the window's.
            bool perdio = false;
            if (q.next())
                for (int i = 0; i < e.antes.size(); ++i) {
                    const QString a = e.antes[i].toString().trimmed(), d = q.value(i).toString().trimmed();
                    perdio = perdio || (!a.isEmpty() && d.isEmpty()) ||
                             (!a.isEmpty() && a != QLatin1String("0") && d == QLatin1String("0"));
                }
            if (!perdio) continue;
        }
        if (!filas.contains(t)) orden << t;
        filas[t] << e.antes;
    }
    // A figure named "con su detalle" names its rows: they are not named again.
    QSet<int> conDetalle;
    for (int n : std::as_const(casillas))
        if (Casillas::EsAsistente(n)) conDetalle.insert(n);
    QStringList tablas;
    for (const QString& t : std::as_const(orden)) {
        const QString n = NombreTabla(t, dbBase.Columnas(t), filas.value(t), conDetalle);
        if (!n.isEmpty() && !tablas.contains(n) && !que.contains(n)) tablas << n;
    }
    que += tablas;
    return que;
}

void ResguardoFQVH::BorraDetallesVacios(const Foto& antes) {
    detallesBorrados_.clear();
    for (auto it = antes.modelo.cbegin(); it != antes.modelo.cend(); ++it) {
        const int n = it.key();
        if (!Casillas::EsAsistente(n) || it->texto.trimmed().isEmpty() || !w_.modelo_.Vacia(n)) continue;
        const qsizetype escritas = dbBase.Diario().size();
        Casillas::BorraDetalleAsistente(w_.RucDeclaracion(), n);
        Grabacion::VaciaGrupos(n);
        if (dbBase.Diario().size() > escritas) detallesBorrados_.insert(n);
        // The vehicle limits are worked out from the rows 876's detail
        // takes with it: they show what a reopen of those rows shows.
        if (n == 876)
            for (int k = 701; k <= 704; ++k) w_.modelo_.FijaTexto(k, QString());
    }
}

// The user works a control where its focus is: a click or a key gives it
// the focus first. A control the program sets elsewhere meanwhile (a frame
// shown again with its choice) is the program's own step.
bool ResguardoFQVH::PorElUsuario(QObject* control) const {
    const QWidget* foco = w_.focusWidget();
    if (!foco) return false;
    if (auto* p = qobject_cast<ParOpciones*>(control)) return foco == p->Boton(0) || foco == p->Boton(1) || foco == p->Boton(2);
    if (auto* c = qobject_cast<QComboBox*>(control)) return foco == c || c->isAncestorOf(foco) || c->view()->isVisible();
    if (auto* c = qobject_cast<QWidget*>(control)) return foco == c || c->isAncestorOf(foco);
    return false;
}

void ResguardoFQVH::Corre(QObject* control, const std::function<void()>& cambio) {

    // A control changed while a box's change is open ends that one first,
    // unless it is the box's own leaving.
    if (caja_ && !saliendo_ && !asistente_ && profundidad_ == 0 && programa_ == 0 && PorElUsuario(control)) SaleCaja(caja_);
    // Nested in a change, in the load, in the program's own step or set by a
    // figure's cascade: the change around it answers for it.
    if (profundidad_ > 0 || caja_ || programa_ > 0 || w_.calc_.bCargando || w_.bHistorico || w_.modelo_.EnCascada() ||
        w_.reflejando_ || !PorElUsuario(control)) {
        ++profundidad_;
        cambio();
        --profundidad_;
        return;
    }
    Guarda(control, cambio);
    // What a question's own "No" does (both concepts of a rectification kept)
    // is a change of its own, under the same guard.
    while (alNo_) Guarda(control, std::exchange(alNo_, {}));
}

void ResguardoFQVH::Guarda(QObject* control, const std::function<void()>& cambio) {
    ++profundidad_;
    guardando_ = true;
    EmpiezaCambio();
    disparador_ = control;
    const Foto antes = Toma(control);
    Asienta();
    std::optional<Mensajes::Retiene> avisos;
    avisos.emplace();
    dbBase.IniciaDiario();
    cambio();
    // The detail of the figures emptied goes with them, told with its figure.
    const qsizetype escrituras = dbBase.Diario().size();
    BorraDetallesVacios(antes);
    const bool vuelve = revierte_ || !Pregunta(antes, escrituras);
    if (vuelve) {
        avisos->Descarta();
        Vuelve(antes);
        if (!revierte_) TrasNo();
    }
    dbBase.TerminaDiario();
    avisos.reset();
    Asienta();
    propia_.reset();
    guardando_ = false;
    filasPropias_.clear();
    --profundidad_;
}

bool ResguardoFQVH::Pregunta(const Foto& antes, qsizetype escrituras) {
    if (revierte_) return true;
    const QStringList perdido = todoConsentido_ ? QStringList() : Perdido(antes, escrituras);
    const QString nombra = QStringLiteral("Con este cambio se borrará lo que ha ingresado en ") + Enumera(perdido) +
                           QStringLiteral(".");
    const QString sigue = QStringLiteral("¿Desea continuar?");
    if (propia_ && (propia_->siempre || !perdido.isEmpty())) {
        // The change's own question, with what goes named in the guard's
        // words between its notice and its closing question.
        const QString texto = perdido.isEmpty()
                                  ? propia_->aviso + propia_->cierre
                                  : propia_->aviso + u'\n' + nombra + u'\n' + propia_->cierre.trimmed();
        return Mensajes::Muestra(texto, propia_->botones, w_.windowTitle()) == Msg::RSi;
    }
    if (perdido.isEmpty()) return true;
    return Mensajes::Muestra(nombra + u'\n' + sigue, Msg::SiNo | Msg::Pregunta | Msg::Defecto2, w_.windowTitle()) ==
           Msg::RSi;
}

bool ResguardoFQVH::PreguntaPropia(const QString& aviso, const QString& cierre, int botones, bool siempre,
                                   std::function<void()> alNo) {
    if (!caja_ && (profundidad_ == 0 || !guardando_)) return false;
    propia_ = Propia{aviso, cierre, botones, siempre, std::move(alNo)};
    return true;
}

// What a question of the change's own does on "No" besides taking the
// change back: a change of its own, once this one is over.
void ResguardoFQVH::TrasNo() {
    if (propia_ && propia_->alNo) alNo_ = std::move(propia_->alNo);
}

void ResguardoFQVH::FilasPropias(qsizetype desde) {
    if (caja_ || profundidad_ > 0) filasPropias_ << qMakePair(desde, dbBase.Diario().size());
}

// A change starts with nothing agreed to and no rows of its own yet.
void ResguardoFQVH::EmpiezaCambio() {
    propia_.reset();
    todoConsentido_ = false;
    revierte_ = false;
    tablasConsentidas_.clear();
    casillasConsentidas_.clear();
    filasPropias_.clear();
}

void ResguardoFQVH::EntraCaja(int n) {

    if (caja_ == n) return;
    // Another box left without its focus going out (it was locked meanwhile);
    // one whose leaving is still at work (a code choosing its list) ends
    // once that work is done, the focus's new box with it.
    if (caja_ && saliendo_) return;
    if (caja_) SaleCaja(caja_);
    if (caja_ || profundidad_ > 0 || programa_ > 0 || w_.calc_.bCargando || w_.bHistorico) return;
    caja_ = n;
    EmpiezaCambio();
    fotoCaja_ = std::make_unique<Foto>(Toma(nullptr));
    dbBase.IniciaDiario();
}

void ResguardoFQVH::SaleCaja(int n) {

    if (caja_ != n || !fotoCaja_ || asistente_) return;
    const std::unique_ptr<Foto> antes = std::move(fotoCaja_);
    caja_ = 0;
    ++profundidad_;
    guardando_ = true;
    disparador_ = w_.txtValor(n);
    cajaPropia_ = n;
    const qsizetype escrituras = dbBase.Diario().size();
    BorraDetallesVacios(*antes);
    // The figure the user typed and what it worked out go back to what the
    // box held as the user came in; the focus goes on where the user put it.
    if (revierte_ || !Pregunta(*antes, escrituras)) {
        Vuelve(*antes, false);
        if (!revierte_) TrasNo();
    }
    dbBase.TerminaDiario();
    Asienta();
    propia_.reset();
    cajaPropia_ = 0;
    guardando_ = false;
    filasPropias_.clear();
    --profundidad_;
    while (alNo_) Guarda(disparador_, std::exchange(alNo_, {}));
}
