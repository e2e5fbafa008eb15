#pragma once
#include <QList>
#include <QPair>
#include <QWidget>
#include <functional>

class QComboBox;
class QLabel;
class QLineEdit;
class QRadioButton;

// The payment-form control of the declaration window. Properties the
// declaration's calculation, save and load read and write:
//   formapago  "C" cheque, "E" cash (set when there is nothing to pay),
//              "X" while none has been chosen;
//   banco      the bank code ("XX" when none is chosen);
//   numcheque  the cheque number typed (digits);
//   importe    the amount to pay, as text without separators ("" for none).
// Bank and cheque number can be typed only with "C".
class FormaDePagoZOV : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QString formapago READ formapago WRITE setFormapago NOTIFY Cambio)
    Q_PROPERTY(QString banco READ banco WRITE setBanco NOTIFY Cambio)
    Q_PROPERTY(QString numcheque READ numcheque WRITE setNumcheque NOTIFY Cambio)
    Q_PROPERTY(QString importe READ importe WRITE setImporte NOTIFY Cambio)
public:
    explicit FormaDePagoZOV(QWidget* parent = nullptr);

    // The banks offered: (code, name) pairs, e.g. from PARAM 004.
    void FijaBancos(const QList<QPair<QString, QString>>& bancos);

    QString formapago() const;
    QString banco() const;
    QString numcheque() const;
    QString importe() const { return importe_; }
    void setFormapago(const QString& v);
    void setBanco(const QString& v);
    void setNumcheque(const QString& v);
    void setImporte(const QString& v);
    // Runs what a form chosen by the user does (a cheque's bank and number
    // let go): the window's guard of what the user entered.
    std::function<void(const std::function<void()>&)> guardia;
    // While a chosen form's change runs: the form before it.
    QString Anterior() const { return anterior_; }

signals:
    void Cambio();

private:
    void Habilita();
    QRadioButton* optCheque_;
    QRadioButton* optEfectivo_;
    QComboBox* cboBanco_;
    QLineEdit* txtCheque_;
    QLabel* lblImporte_;
    QString importe_;
    QString bancoPendiente_;  // a code set before its bank is in the list
    QString anterior_ = QStringLiteral("X");
    QString actual_ = QStringLiteral("X");
    bool fijando_ = false;
};
