#include "DialogoRegistro.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "CajaFecha.h"
#include "ComboCodigo.h"
#include "FiltrosEntrada.h"
#include "Globales.h"
#include "Parametros.h"
#include "Rutinas.h"
#include "Utilitarios.h"
#include "Validaciones.h"
#include "Vb.h"

DialogoRegistro::DialogoRegistro(const QString& titulo, const QString& tituloMarco, QWidget* parent)
    : DialogoEntrada(parent) {
    setWindowTitle(titulo);
    columna_ = new QVBoxLayout(this);
    marco = new QGroupBox(tituloMarco, this);
    rejilla_ = new QGridLayout(marco);
    rejilla_->setColumnStretch(1, 1);
    rejilla_->setVerticalSpacing(6);
    columna_->addWidget(marco);
}

void DialogoRegistro::Renglon(const QString& etiqueta, QWidget* control, QWidget* extra) {
    auto* l = new QLabel(etiqueta, marco);
    l->setBuddy(control);
    rejilla_->addWidget(l, fila_, 0);
    if (extra) {
        auto* h = new QHBoxLayout;
        h->addWidget(control, 1);
        h->addWidget(extra, 2);
        rejilla_->addLayout(h, fila_, 1);
    } else {
        rejilla_->addWidget(control, fila_, 1);
    }
    ++fila_;
}

void DialogoRegistro::RenglonEtiqueta(QLabel* etiqueta, QWidget* control) {
    if (!control) {
        rejilla_->addWidget(etiqueta, fila_++, 0, 1, 2);
        return;
    }
    etiqueta->setBuddy(control);
    rejilla_->addWidget(etiqueta, fila_, 0);
    rejilla_->addWidget(control, fila_++, 1);
}

void DialogoRegistro::Botones(const QString& grabar, const QString& salir, const QString& nombreGrabar,
                              const QString& nombreSalir) {
    auto* h = new QHBoxLayout;
    h->addStretch();
    CmdGrabar = new QPushButton(grabar, this);
    CmdGrabar->setObjectName(nombreGrabar);
    CmdCancelar = new QPushButton(salir, this);
    CmdCancelar->setObjectName(nombreSalir);
    for (QPushButton* b : {CmdGrabar, CmdCancelar}) {
        b->setAutoDefault(false);
        h->addWidget(b);
    }
    h->addStretch();
    columna_->addLayout(h);
    connect(CmdGrabar, &QPushButton::clicked, this, [this] { Grabar(); });
    connect(CmdCancelar, &QPushButton::clicked, this, [this] { Salir(); });
}

CajaFecha* DialogoRegistro::Fecha(const QString& nombre) {
    auto* f = new CajaFecha(marco);
    f->setObjectName(nombre);
    f->setFixedWidth(110);
    return f;
}

ComboCodigo* DialogoRegistro::Lista(const QString& nombre) {
    auto* c = new ComboCodigo(marco);
    c->setObjectName(nombre);
    // Items carry their code far to the right: the box keeps a readable width.
    c->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    c->setMinimumContentsLength(30);
    return c;
}

CajaImporte* DialogoRegistro::Texto(const QString& nombre, int largo, CajaImporte::Filtro filtro) {
    return CajaEntrada(marco, nombre, largo, std::move(filtro));
}

CajaImporte* DialogoRegistro::Monto(const QString& nombre, int largo) {
    CajaImporte* c = CajaEntrada(marco, nombre, largo, FiltrosEntrada::Importe);
    c->setAlignment(Qt::AlignRight);
    c->setMaximumWidth(160);
    return c;
}

CajaImporte* DialogoRegistro::NombreCaja(const QString& nombre, int largo) {
    return CajaEntrada(marco, nombre, largo, FiltrosEntrada::Nombre);
}

CajaImporte* DialogoRegistro::NumeroDoc(const QString& nombre, ComboCodigo* tipo, int posicionDato) {
    CajaImporte* c = CajaEntrada(marco, nombre, 15, [tipo, posicionDato](int t) {
        return FiltrosEntrada::Documento(t, SoloDigitos(tipo, posicionDato));
    });
    c->setMaximumWidth(180);
    return c;
}

QLineEdit* DialogoRegistro::Muestra(const QString& nombre) {
    auto* e = new QLineEdit(marco);
    e->setObjectName(nombre);
    e->setEnabled(false);
    e->setFocusPolicy(Qt::NoFocus);
    return e;
}

void DialogoRegistro::TipoDocumento_Click(ComboCodigo* combo, CajaImporte* numero, QLineEdit* descripcion,
                                          int desde, int largo) {
    AnchoCombo(this, combo, 40);
    const QString item = combo->currentText();
    const int n = static_cast<int>(Vb::Val(Vb::Mid(item, desde, largo)));
    numero->setMaxLength(n > 0 ? n : 32767);
    numero->clear();
    if (descripcion) {
        descripcion->setText(Vb::Mid(item, 8, 60).trimmed());
        descripcion->setCursorPosition(0);  // a long name shows its beginning
    }
}

QString DialogoRegistro::CodigoTipo(const QComboBox* combo, int n) {
    return combo->currentIndex() < 0 ? QString() : combo->currentText().left(n).trimmed();
}

int DialogoRegistro::NumeroTipo(const QComboBox* combo, int n) {
    return static_cast<int>(Vb::Val(CodigoTipo(combo, n)));
}

bool DialogoRegistro::SoloDigitos(const QComboBox* combo, int posicion) {
    if (!combo || combo->currentIndex() < 0) return false;
    const QString d = Vb::Mid(combo->currentText(), posicion, 1).trimmed();
    return !d.isEmpty() && d != QLatin1String("0");
}

QString DialogoRegistro::ValorTexto(const QString& texto) { return Vb::ValDec(texto.trimmed()).Texto(); }

bool DialogoRegistro::NoFutura(const QString& fecha) const { return ValidaFechaNoFutura(fecha, hoy); }

std::vector<DialogoEntrada::Regla> DialogoRegistro::ReglasDocumento(QComboBox* tipo, QLineEdit* numero,
                                                                    const QString& rucPropio) const {
    const QString foco = numero->objectName();
    const auto texto = [numero] { return numero->text().trimmed(); };
    const auto ruc = [tipo] { return NumeroTipo(tipo) == 6; };
    return {{[tipo] { return tipo->currentIndex() < 0; },
             QStringLiteral("Debe seleccionar el tipo de documento."), tipo->objectName()},
            {[texto] { return texto().isEmpty(); }, QStringLiteral("Registre el número de documento."), foco},
            {[tipo, texto] { return !ValidaNumDoc(QString::number(NumeroTipo(tipo)), texto()); },
             QStringLiteral("El número de documento es incorrecto."), foco},
            {[ruc, texto] { return ruc() && !oUtilidad.ValidaRuc(texto()); },
             QStringLiteral("El número de RUC es incorrecto."), foco},
            {[this, ruc, texto] { return ruc() && texto() == sRuc.trimmed(); }, rucPropio, foco}};
}
