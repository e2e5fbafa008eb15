// The annex window's boxes: layout, keys, and what they show as the focus comes and goes.
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "CajaFecha.h"
#include "CajaImporte.h"
#include "FilaBotones.h"
#include "Utilitarios.h"
#include "Vb.h"
#include "VentanaAnexo.h"
#include "casillas/EntradaCasillas.h"

using namespace Anexo;
using Casillas::FormatoTexto;

namespace {

int LargoSale(const CajaAnexo& c) {
    if (c.largoSale) return c.largoSale;
    switch (c.forma) {
        case Forma::Parentesis:
        case Forma::ConSigno:
            return 17;
        case Forma::Tasa:
            return 6;
        default:
            return 15;
    }
}

// Length at design: what can be typed into the box before it ever had the focus.
int LargoInicial(const CajaAnexo& c) {
    if (c.inicio == Inicio::Calculada || c.inicio == Inicio::Bloqueada) return 32767;
    return c.forma == Forma::Texto || c.forma == Forma::Tasa ? c.largoEntra : 12;
}

QString Parentesis(const Decimal& v) { return Vb::Formato(v.Abs(), QStringLiteral("(###,###,###,##0)")); }

}  // namespace

void VentanaAnexo::Construye() {
    auto* v = new QVBoxLayout(this);
    frame1 = new QGroupBox(def_.marco, this);
    frame1->setObjectName(QStringLiteral("frame1"));
    auto* fv = new QVBoxLayout(frame1);
    auto* titulo = new QLabel(frame1);
    titulo->setObjectName(QStringLiteral("lblTab2(0)"));
    titulo->setAlignment(Qt::AlignCenter);
    QFont f = titulo->font();
    f.setBold(true);
    titulo->setFont(f);
    etiquetas_.insert(0, titulo);
    fv->addWidget(titulo);
    auto* columnas = new QHBoxLayout;
    QGridLayout* lados[2] = {new QGridLayout, new QGridLayout};
    int filas[2] = {0, 0};
    for (const CajaAnexo& c : def_.cajas) {
        if (c.lado < 0) continue;
        QGridLayout* g = lados[c.lado];
        int& fila = filas[c.lado];
        for (const auto& [antes, texto] : def_.encabezados)
            if (antes == c.n) {
                auto* h = new QLabel(QString::fromUtf8(texto), frame1);
                h->setFont(f);
                g->addWidget(h, fila++, 0, 1, 2);
            }
        auto* l = new QLabel(QString::fromUtf8(c.titulo), frame1);
        l->setWordWrap(true);
        if (c.etiqueta >= 0) {
            l->setObjectName(QStringLiteral("lblTab2(%1)").arg(c.etiqueta));
            etiquetas_.insert(c.etiqueta, l);
        }
        titulos_.insert(c.n, l);
        g->addWidget(l, fila, 0);
        if (c.forma == Forma::Fecha) {
            auto* fecha = new CajaFecha(frame1);
            fecha->setObjectName(c.n == 2 ? QStringLiteral("mkeFecFirma") : QStringLiteral("mkeFecVigencia"));
            (c.n == 2 ? mkeFecFirma : mkeFecVigencia) = fecha;
            fecha->installEventFilter(this);
            g->addWidget(fecha, fila++, 1);
            continue;
        }
        auto* e = new CajaImporte(frame1);
        e->setObjectName(QStringLiteral("txtValor(%1)").arg(c.n));
        e->setAlignment(c.n == 1 ? Qt::AlignLeft : Qt::AlignRight);
        e->setMaxLength(LargoInicial(c));
        e->FijaLargos(c.largoEntra, c.forma == Forma::Texto ? c.largoEntra : LargoSale(c));
        if (c.forma == Forma::Texto)
            e->FijaComoTexto();
        else
            e->FijaFormatos(QString(), QString());
        cajas_.insert(c.n, e);
        ConectaCaja(c, e);
        g->addWidget(e, fila++, 1);
    }
    for (QGridLayout* g : lados) {
        g->setColumnStretch(0, 1);
        g->setColumnMinimumWidth(1, 150);
        g->setRowStretch(g->rowCount(), 1);
        columnas->addLayout(g, 1);
    }
    fv->addLayout(columnas);
    v->addWidget(frame1);
    QList<QPushButton*> b;
    v->addLayout(FilaBotones(this, {{"CmdGrabar", "&Grabar"}, {"CmdCancelar", "&Salir"}}, b));
    CmdGrabar = b[0];
    CmdCancelar = b[1];
    connect(CmdGrabar, &QPushButton::clicked, this, [this] { Grabar(); });
    connect(CmdCancelar, &QPushButton::clicked, this, [this] { Salir(); });

    // The focus order that Enter follows.
    QList<QWidget*> orden;
    auto widget = [this](int n) -> QWidget* {
        if (n == 2) return mkeFecFirma;
        if (n == 3) return mkeFecVigencia;
        return cajas_.value(n);
    };
    for (int n : def_.ordenTab)
        if (QWidget* w = widget(n)) orden << w;
    orden << CmdGrabar << CmdCancelar;
    for (int n : def_.ultimas)
        if (QWidget* w = widget(n)) orden << w;
    for (int i = 1; i < orden.size(); ++i) setTabOrder(orden[i - 1], orden[i]);
}

void VentanaAnexo::ConectaCaja(const CajaAnexo& c, CajaImporte* e) {
    const int n = c.n;
    connect(e, &QLineEdit::textChanged, this, [this, n](const QString& t) {
        if (!reflejando_) modelo_.FijaTexto(n, t);
    });
    switch (c.tecla) {
        case Tecla::Clave:
            e->FijaFiltro([](int k) { return oUtilidad.TeclaAlfanumerica(k, false, true); });
            break;
        case Tecla::Texto:
            e->FijaFiltro([](int k) { return oUtilidad.TeclaAlfanumerica(k, true, true); });
            break;
        case Tecla::ConSigno:
            e->FijaFiltro([](int k) { return k == '-' ? k : oUtilidad.TeclaNumerica(k, false, 0, 0); });
            break;
        case Tecla::Tasa:
            e->FijaFiltro([](int k) { return oUtilidad.TeclaNumerica(k, true, 0, 0); });
            break;
        case Tecla::Asistente:
        case Tecla::Ninguna:
            e->FijaFiltro([](int) { return 0; });
            break;
        case Tecla::Digitos:
            break;  // the box's default: digits and backspace
    }
    const AsistenteAnexo* a = Asistente(n);
    if (a) {
        e->FijaEnterComoTab(false);
        connect(e, &CajaImporte::DblClick, this, [this, n] { AbreAsistente(n, true); });
    }
    connect(e, &CajaImporte::KeyPress, this, [this, n, e](int* k) { Tecla(*Caja(n), e, k); });
    connect(e, &CajaImporte::GotFocus, this, [this, n, e] { Entra(*Caja(n), e); });
    connect(e, &CajaImporte::LostFocus, this, [this, n, e] { Sale(*Caja(n), e); });
}

void VentanaAnexo::Tecla(const CajaAnexo& c, CajaImporte* e, int* k) {
    if (*k == 13) {
        if (Asistente(c.n)) {
            *k = 0;
            AbreAsistente(c.n, true);
        }
        return;  // otherwise the box moves the focus on
    }
    if (c.tecla == Tecla::Asistente && *k >= '0' && *k <= '9') {
        *k = 0;
        AbreAsistente(c.n, false);
        return;
    }
    if (bHistorico) {
        *k = 0;
        return;
    }
    if (c.tecla == Tecla::ConSigno && *k == '-') {
        if (e->text().contains(u'-')) {
            *k = 0;  // a second minus is refused without marking a change
            return;
        }
        if (!e->text().trimmed().isEmpty()) {
            *k = 0;
            e->setText(QStringLiteral("-") + e->text());
        }
    }
    if (c.tecla == Tecla::Tasa) {
        if (*k == '.' && e->text().contains(u'.')) {
            *k = 0;
            return;
        }
        e->setMaxLength(*k == '.' || e->text().contains(u'.') ? 6 : 3);
    }
    bCambio = true;
}

void VentanaAnexo::Entra(const CajaAnexo& c, CajaImporte* e) {
    const QString t = e->text().trimmed();
    QString nuevo = e->text();
    if (!t.isEmpty()) switch (c.forma) {
            case Forma::Plano:
            case Forma::Parentesis:
                nuevo = Casillas::Lee(t).Abs().Texto();
                break;
            case Forma::ConSigno:
                nuevo = Casillas::Lee(t).Texto();
                break;
            case Forma::Tasa:
                nuevo = FormatoTexto(t, QStringLiteral("##0.00"));
                break;
            default:
                break;
        }
    if (nuevo != e->text()) e->setText(nuevo);
}

QString Anexo::Muestra(const CajaAnexo& c, const QString& texto) {
    const QString t = texto.trimmed();
    if (t.isEmpty() || c.forma == Forma::Texto) return texto;
    const Decimal v = Casillas::Lee(t);
    switch (c.forma) {
        case Forma::Plano:
            return Vb::Formato(v, QStringLiteral("###,###,###,##0"));
        case Forma::Parentesis:
            return Parentesis(v);
        case Forma::ConSigno:
            return v.EsNegativo() ? Parentesis(v) : Vb::Formato(v, QStringLiteral("###,###,###,##0"));
        case Forma::Tasa:
            return FormatoTexto(t, QStringLiteral("###0.00"));
        default:
            return texto;
    }
}

void VentanaAnexo::Sale(const CajaAnexo& c, CajaImporte* e) {
    const QString nuevo = Muestra(c, e->text());
    if (nuevo != e->text()) e->setText(nuevo);
}

bool VentanaAnexo::eventFilter(QObject* obj, QEvent* ev) {
    if (ev->type() == QEvent::FocusOut && (obj == mkeFecFirma || obj == mkeFecVigencia))
        SaleFecha(static_cast<CajaFecha*>(obj));
    return DialogoEntrada::eventFilter(obj, ev);
}

void VentanaAnexo::SaleFecha(CajaFecha* f) {
    const QString t = f->Texto();
    if (t.contains(u'_')) return;  // empty or incomplete: the record's checks judge it
    if (!f->EsFecha()) {
        Aviso(QStringLiteral("La Fecha no es Válida."));
        f->setFocus();
        return;
    }
    if (f == mkeFecVigencia) FechaVigenciaValida();
}
