#pragma once
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

#include "CajaImporte.h"
#include "Ventanas.h"

// The account-row editor ("Registro Datos Balance de Comprobación"): one
// account of the trial-balance work table at a time. The list holds every
// row of the table as a fixed-width item (code, description, the sixteen
// amounts, the account type), sorted by its text; the boxes show the chosen
// account, the entered pairs its type allows are typed, and the derived
// pairs follow at once by the row arithmetic. "&Aceptar" stores the account
// and moves on to the next one; "&Salir" closes, storing nothing.
//
// The declaration window puts the account to show first into sCuentaBalance
// before it opens the window, and sums the table again after it closes.
class frmDetalleBalance : public Ventana {
    Q_OBJECT
public:
    explicit frmDetalleBalance(QWidget* parent = nullptr);
    void Form_Load() override;

    QGroupBox* Frame1;
    QGroupBox* Frame2;
    QComboBox* cboCuentas;
    // Element 0 the debit side, 1 the credit side.
    CajaImporte* txtSaldoIni[2];
    CajaImporte* txtMovEjer[2];
    CajaImporte* txtSumaMayor[2];
    CajaImporte* txtSaldo[2];
    CajaImporte* txtTransferCancela[2];
    CajaImporte* txtniif[2];
    CajaImporte* txtCuentasBalance[2];
    CajaImporte* txtResultados[2];
    QLabel* Label1[8];  // the captions over the pairs
    QPushButton* CmdGrabar;
    QPushButton* cmdCerrar;
    int HelpContextID = 0;

    void cboCuentas_Click();
    void CmdGrabar_Click();
    void cmdCerrar_Click();

    // The list's item of a row: 418 characters.
    static QString Item(const QString& codigo, const QString& descripcion, const QStringList& montos,
                        const QString& tipo);
    int Cuentas() const { return cuentas_; }

private:
    void CargaComboCuentas();
    void AgregaOrdenado(const QString& item);
    QString TipoElegido() const;
    // The sixteen boxes in the order of the table's amount columns.
    QList<CajaImporte*> Cajas() const;
    void ReglaSumaMayor();
    void ReglaSaldo();
    int cuentas_ = 0;
};
