#include "FormaDePagoZOV.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QRegularExpressionValidator>

#include "Vb.h"

namespace {
const QString kSinBanco = QStringLiteral("XX");
}

FormaDePagoZOV::FormaDePagoZOV(QWidget* parent) : QWidget(parent) {
    auto* grilla = new QGridLayout(this);
    optCheque_ = new QRadioButton(QStringLiteral("Cheque"), this);
    optCheque_->setObjectName(QStringLiteral("optFormaPago(0)"));
    optEfectivo_ = new QRadioButton(QStringLiteral("Efectivo"), this);
    optEfectivo_->setObjectName(QStringLiteral("optFormaPago(1)"));
    auto* grupo = new QButtonGroup(this);
    grupo->addButton(optCheque_);
    grupo->addButton(optEfectivo_);
    cboBanco_ = new QComboBox(this);
    cboBanco_->setObjectName(QStringLiteral("cboBanco"));
    txtCheque_ = new QLineEdit(this);
    txtCheque_->setObjectName(QStringLiteral("txtNumCheque"));
    txtCheque_->setMaxLength(15);
    txtCheque_->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), this));
    lblImporte_ = new QLabel(this);
    lblImporte_->setObjectName(QStringLiteral("lblImporte"));
    lblImporte_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    grilla->addWidget(new QLabel(QStringLiteral("Importe a pagar"), this), 0, 0);
    grilla->addWidget(lblImporte_, 0, 1);
    grilla->addWidget(optCheque_, 1, 0);
    grilla->addWidget(optEfectivo_, 1, 1);
    grilla->addWidget(new QLabel(QStringLiteral("Banco"), this), 2, 0);
    grilla->addWidget(cboBanco_, 2, 1);
    grilla->addWidget(new QLabel(QStringLiteral("Nro. Cheque"), this), 3, 0);
    grilla->addWidget(txtCheque_, 3, 1);
    connect(grupo, &QButtonGroup::buttonToggled, this, [this](QAbstractButton*, bool encendido) {
        if (!encendido) return;
        anterior_ = std::exchange(actual_, formapago());
        const auto cambio = [this] {
            Habilita();
            emit Cambio();
        };
        // A form the program sets is its own step, not the user's choice.
        if (guardia && !signalsBlocked() && !fijando_) guardia(cambio);
        else cambio();
    });
    connect(cboBanco_, &QComboBox::currentIndexChanged, this, &FormaDePagoZOV::Cambio);
    connect(txtCheque_, &QLineEdit::textChanged, this, &FormaDePagoZOV::Cambio);
    Habilita();
}

void FormaDePagoZOV::FijaBancos(const QList<QPair<QString, QString>>& bancos) {
    const QString actual = bancoPendiente_.isEmpty() ? banco() : bancoPendiente_;
    QSignalBlocker b(cboBanco_);
    cboBanco_->clear();
    for (const auto& par : bancos)
        cboBanco_->addItem(par.first + QStringLiteral(" - ") + par.second, par.first);
    cboBanco_->setCurrentIndex(-1);
    bancoPendiente_.clear();
    setBanco(actual);
}

QString FormaDePagoZOV::formapago() const {
    if (optCheque_->isChecked()) return QStringLiteral("C");
    if (optEfectivo_->isChecked()) return QStringLiteral("E");
    return QStringLiteral("X");
}

QString FormaDePagoZOV::banco() const {
    if (cboBanco_->currentIndex() < 0) return bancoPendiente_.isEmpty() ? kSinBanco : bancoPendiente_;
    return cboBanco_->currentData().toString();
}

QString FormaDePagoZOV::numcheque() const { return txtCheque_->text(); }

void FormaDePagoZOV::setFormapago(const QString& v) {
    fijando_ = true;
    struct Fin {
        bool& f;
        ~Fin() { f = false; }
    } fin{fijando_};
    if (v == QLatin1String("C")) {
        optCheque_->setChecked(true);
    } else if (v == QLatin1String("E")) {
        optEfectivo_->setChecked(true);
    } else {
        auto* g = optCheque_->group();
        g->setExclusive(false);
        optCheque_->setChecked(false);
        optEfectivo_->setChecked(false);
        g->setExclusive(true);
        actual_ = formapago();
        Habilita();
        emit Cambio();
    }
}

void FormaDePagoZOV::setBanco(const QString& v) {
    const QString codigo = v.trimmed();
    const int i = codigo.isEmpty() || codigo == kSinBanco ? -1 : cboBanco_->findData(codigo);
    bancoPendiente_ = (i < 0 && !codigo.isEmpty() && codigo != kSinBanco) ? codigo : QString();
    cboBanco_->setCurrentIndex(i);
}

void FormaDePagoZOV::setNumcheque(const QString& v) { txtCheque_->setText(v.trimmed()); }

void FormaDePagoZOV::setImporte(const QString& v) {
    importe_ = v;
    lblImporte_->setText(Vb::Formato(v, QStringLiteral("###,###,###,##0")));
    emit Cambio();
}

void FormaDePagoZOV::Habilita() {
    const bool cheque = optCheque_->isChecked();
    cboBanco_->setEnabled(cheque);
    txtCheque_->setEnabled(cheque);
    // A bank and a number are a cheque's: another form keeps none, as a
    // save stores none for it and a reopen shows none.
    if (!cheque) {
        bancoPendiente_.clear();
        cboBanco_->setCurrentIndex(-1);
        txtCheque_->clear();
    }
}
