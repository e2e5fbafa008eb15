#include "AsistenteAdicDeducMH.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QStackedLayout>
#include <QVBoxLayout>

#include "CajaImporte.h"
#include "CursorOcupado.h"
#include "Ejecucion.h"
#include "FilaBotones.h"
#include "Globales.h"
#include "Mensajes.h"
#include "Rutinas.h"
#include "Vb.h"
#include "casillas/EntradaCasillas.h"

using namespace Anexo;
using Casillas::FormatoTexto;

namespace {
const QString kDonde = QStringLiteral(
    " WHERE tip_doc_d = 6 AND doc_id_d = ? AND periodo = ? AND formulario = ? "
    "AND nro_anexo = ? AND num_conc_lote = ?");
QString Plano(const QString& t) { return FormatoTexto(t, QStringLiteral("###########0")); }
}  // namespace

AsistenteConceptos::AsistenteConceptos(const DefConceptos& def, QWidget* parent)
    : Ventana(parent), def_(def) {
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setProperty("HelpContextID", 1069);
    cajas_.resize(static_cast<size_t>(def_.cantidad), nullptr);
    Construye();
}

void AsistenteConceptos::Construye() {
    auto* v = new QVBoxLayout(this);
    auto* cabecera = new QHBoxLayout;
    cabecera->addWidget(new QLabel(def_.encabezado, this), 1);
    cabecera->addWidget(new QLabel(QStringLiteral("      Monto"), this));
    v->addLayout(cabecera);
    auto* centro = new QHBoxLayout;
    auto* pila = new QStackedLayout;
    const bool adiciones = def_.paginas.size() > 1;
    for (size_t p = 0; p < def_.paginas.size(); ++p) {
        auto* marco = new QFrame(this);
        marco->setObjectName(adiciones ? QStringLiteral("fraAdicion0%1").arg(p + 1)
                                       : QStringLiteral("fraDeduccion"));
        auto* g = new QGridLayout(marco);
        int fila = 0;
        for (const Concepto& k : def_.paginas[p]) {
            QString texto = QString::fromUtf8(k.concepto);
            if (k.base) texto += u'\n' + QString::fromUtf8(k.base);
            auto* l = new QLabel(texto, marco);
            l->setObjectName(QStringLiteral("lbl117(%1)").arg(k.caja));
            l->setWordWrap(true);
            auto* c = new CajaImporte(marco);
            c->setObjectName(QStringLiteral("TxtMonto(%1)").arg(k.caja));
            c->setAlignment(Qt::AlignRight);
            c->setMinimumWidth(130);
            c->FijaFormatos(QStringLiteral("#########0"), QStringLiteral("#,###,###,##0"));
            QPalette pal = c->palette();
            pal.setColor(QPalette::Base, k.caja == def_.otros ? QColor(0, 255, 255) : QColor(Qt::white));
            c->setPalette(pal);
            cajas_[static_cast<size_t>(k.caja)] = c;
            g->addWidget(l, fila, 0);
            g->addWidget(c, fila++, 1);
        }
        g->setColumnStretch(0, 1);
        g->setRowStretch(fila, 1);
        paginas_.push_back(marco);
        pila->addWidget(marco);
    }
    centro->addLayout(pila, 1);
    if (adiciones) {
        VScroll1 = new QScrollBar(Qt::Vertical, this);
        VScroll1->setObjectName(QStringLiteral("VScroll1"));
        VScroll1->setRange(1, 3);
        VScroll1->setSingleStep(1);
        VScroll1->setPageStep(1);
        VScroll1->setValue(1);
        connect(VScroll1, &QScrollBar::valueChanged, this, [this](int valor) { MuestraPagina(valor); });
        connect(VScroll1, &QScrollBar::sliderMoved, this, [this](int valor) { MuestraPagina(valor); });
        centro->addWidget(VScroll1);
    }
    v->addLayout(centro, 1);
    auto* pie = new QHBoxLayout;
    pie->addStretch();
    pie->addWidget(new QLabel(def_.etiquetaTotal, this));
    TxtTotal = new CajaImporte(this);
    TxtTotal->setObjectName(QStringLiteral("TxtTotal"));
    TxtTotal->setAlignment(Qt::AlignRight);
    TxtTotal->setEnabled(false);
    TxtTotal->FijaFormatos(QString(), QString());
    pie->addWidget(TxtTotal);
    v->addLayout(pie);
    QList<QPushButton*> b;
    v->addLayout(FilaBotones(this, {{"CmdGrabar", "&Aceptar"}, {"CmdCancelar", "&Cancelar"}}, b));
    CmdGrabar = b[0];
    CmdCancelar = b[1];
    connect(CmdGrabar, &QPushButton::clicked, this, [this] { Aceptar(); });
    connect(CmdCancelar, &QPushButton::clicked, this, [this] { Cancelar(); });

    for (int i = 0; i < def_.cantidad; ++i) {
        CajaImporte* c = TxtMonto(i);
        c->FijaLargos(10, -1);
        connect(c, &QLineEdit::textChanged, this, [this] { Suma(); });
        const bool otros = i == def_.otros;
        if (otros || i == def_.cajaPagina2) c->FijaEnterComoTab(false);
        connect(c, &CajaImporte::KeyPress, this, [this, i, otros](int* k) {
            if (otros && *k == 13) {
                *k = 0;
                AbreOtros(true);
            } else if (otros && ((*k >= '0' && *k <= '9') || *k == 8)) {
                *k = 0;  // "Otros" is the detail list's total: a key opens the list
                AbreOtros(false);
            } else if (i == def_.cajaPagina2 && *k == 13) {
                *k = 0;
                VScroll1->setValue(2);
            }
        });
        if (otros) connect(c, &CajaImporte::DblClick, this, [this] { AbreOtros(true); });
    }
    for (size_t i = 1; i < def_.ordenTab.size(); ++i)
        setTabOrder(TxtMonto(def_.ordenTab[i - 1]), TxtMonto(def_.ordenTab[i]));
    resize(1000, 780);
}

void AsistenteConceptos::MuestraPagina(int valor) {
    const int p = valor == 1 ? 0 : valor == 2 ? 1 : 2;
    for (size_t i = 0; i < paginas_.size(); ++i) paginas_[i]->setVisible(static_cast<int>(i) == p);
}

QString AsistenteConceptos::Columna(int caja) const { return def_.prefijo + QString::number(caja + 1); }

QVariantList AsistenteConceptos::Clave() const {
    return {sRuc, sEjercicio, sCodFormulario, static_cast<int>(Vb::Val(sNumAnexo.trimmed())), sNumLote_Con};
}

void AsistenteConceptos::Form_Load() {
    setWindowTitle(
        (sTipo == QLatin1String("M") ? QStringLiteral("Mineras") : QStringLiteral("Hidrocarburos")) +
        def_.asistente + sNumAnexo);
    if (!sNumLote_Con.isEmpty()) CargaDatos();
    if (bHistorico) {
        // A sent copy is shown, never changed; its "Otros" list still opens.
        for (CajaImporte* c : cajas_) {
            c->setReadOnly(true);
            QPalette p = c->palette();
            p.setColor(QPalette::Base, palette().color(QPalette::Button));
            c->setPalette(p);
        }
        CmdGrabar->hide();
    }
    if (VScroll1) MuestraPagina(1);
}

void AsistenteConceptos::CargaDatos() {
    try {
        QSqlQuery q = ConsultaOFalla(QStringLiteral("SELECT * FROM ") + def_.tabla + kDonde, Clave());
        if (!q.next()) return;
        for (int i = 0; i < def_.cantidad; ++i) {
            const QString t = Vb::Texto(q.value(Columna(i)));
            TxtMonto(i)->setText(t.isEmpty()
                                     ? QString()
                                     : Vb::Formato(Vb::ValDec(t).Abs(), QStringLiteral("#####,###,###,##0")));
        }
        // The stored total is what shows, even when it differs from the boxes.
        const QString total = Vb::Texto(q.value(def_.columnaTotal));
        TxtTotal->setText(total.isEmpty()
                              ? QString()
                              : Vb::Formato(Vb::ValDec(total).Abs(), QStringLiteral("#####,###,###,##0")));
    } catch (const FalloSQL& f) {
        MuestraFallo(f);
    }
}

void AsistenteConceptos::Suma() {
    bool hay = false;
    Decimal suma;
    for (const CajaImporte* c : cajas_) {
        if (!c->text().isEmpty()) hay = true;
        suma += Vb::ValDec(FormatoTexto(c->text(), QStringLiteral("#########0")));
    }
    TxtTotal->setText(hay ? Vb::Formato(suma, QStringLiteral("####,###,###,##0")) : QString());
}

void AsistenteConceptos::AbreOtros(bool conTab) {
    CajaImporte* otros = TxtMonto(def_.otros);
    const QVariant r =
        AbreDetalle(sRuc, static_cast<short>(iAccion), QStringLiteral("frmAnexo136"), QString(),
                    def_.casillaLista, bHistorico, sCorrel, {sNumAnexo, sNumLote_Con, QStringLiteral("H")});
    otros->setText(Vb::Texto(r));
    Eventos::DejaPasar();
    otros->setFocus();
    Eventos::DejaPasar();
    if (conTab) PasaTab(QStringLiteral("TAB"));
}

void AsistenteConceptos::GrabaDatos() {
    bool hay = false;
    for (const CajaImporte* c : cajas_) hay = hay || !c->text().isEmpty();
    if (!hay) {
        EjecutaOFalla(QStringLiteral("DELETE FROM ") + def_.tabla + kDonde, Clave());
        return;
    }
    QStringList columnas;
    QVariantList valores;
    for (int i = 0; i < def_.cantidad; ++i) {
        columnas << Columna(i);
        valores << (TxtMonto(i)->text().isEmpty() ? QString("") : Plano(TxtMonto(i)->text()));
    }
    columnas << def_.columnaTotal << QStringLiteral("cnumero");
    valores << (TxtTotal->text().isEmpty() ? QString("") : Plano(TxtTotal->text()))
            << QStringLiteral("000000");
    if (ValorOFalla(QStringLiteral("SELECT 1 FROM ") + def_.tabla + kDonde, Clave()).isValid()) {
        QStringList asignaciones;
        for (const QString& c : std::as_const(columnas)) asignaciones << c + QStringLiteral(" = ?");
        EjecutaOFalla(QStringLiteral("UPDATE ") + def_.tabla + QStringLiteral(" SET ") +
                          asignaciones.join(u',') + kDonde,
                      valores + Clave());
        return;
    }
    QStringList marcas;
    columnas = QStringList{"tip_doc_d", "doc_id_d", "periodo", "formulario", "nro_anexo", "num_conc_lote"} +
               columnas;
    valores = QVariantList{6} + Clave().mid(0) + valores;
    for (int i = 0; i < columnas.size(); ++i) marcas << QStringLiteral("?");
    EjecutaOFalla(QStringLiteral("INSERT INTO ") + def_.tabla + QStringLiteral(" (") + columnas.join(u',') +
                      QStringLiteral(") VALUES (") + marcas.join(u',') + u')',
                  valores);
}

void AsistenteConceptos::GrabaOtros() {
    // Only "Otros" is stored; the total is made of the stored amounts and it.
    try {
        if (!ValorOFalla(QStringLiteral("SELECT 1 FROM ") + def_.tabla + kDonde, Clave()).isValid())
            EjecutaOFalla(
                QStringLiteral("INSERT INTO ") + def_.tabla +
                    QStringLiteral(" (tip_doc_d, doc_id_d, periodo, formulario, nro_anexo, num_conc_lote) "
                                   "VALUES (6, ?, ?, ?, ?, ?)"),
                Clave());
        QSqlQuery q = ConsultaOFalla(QStringLiteral("SELECT * FROM ") + def_.tabla + kDonde, Clave());
        if (!q.next()) return;
        Decimal suma;
        for (int i = 0; i < def_.cantidad; ++i)
            if (i != def_.otros) suma += Vb::ValDec(Vb::Texto(q.value(Columna(i))));
        const QString otros = Plano(TxtMonto(def_.otros)->text());
        const QString total = (suma + Vb::ValDec(otros)).Texto();
        TxtTotal->setText(total);
        EjecutaOFalla(QStringLiteral("UPDATE ") + def_.tabla + QStringLiteral(" SET ") + Columna(def_.otros) +
                          QStringLiteral(" = ?, ") + def_.columnaTotal +
                          QStringLiteral(" = ?, cnumero = '000000'") + kDonde,
                      QVariantList{otros, total} + Clave());
    } catch (const FalloSQL&) {
        // Left as it stands, without a message: the total shown is handed back.
    }
}

void AsistenteConceptos::Aceptar() {
    if (bHistorico || !EnTransaccion([this] { GrabaDatos(); })) return;
    const QString t = TxtTotal->text();
    sTotal = t.isEmpty() ? QString() : FormatoTexto(t, QStringLiteral("#########0"));
    accept();
}

void AsistenteConceptos::Cancelar() {
    if (!bHistorico) {
        Transaccion t;
        GrabaOtros();
        t.Confirma();
    }
    const QString total = TxtTotal->text();
    sTotal = total.isEmpty() ? QString() : FormatoTexto(total, QStringLiteral("#########0"));
    Ventana::reject();
}

void AsistenteConceptos::reject() { Cancelar(); }
