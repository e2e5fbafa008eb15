#pragma once
#include <QComboBox>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>

#include "CajaImporte.h"
#include "DialogoEntrada.h"

// The entry dialog of one counterpart balance of a financial-statement
// casilla: the counterpart's document type and number, its company name or
// its personal names, and its balance at 31 December, which must exceed
// 3 UIT for every row but the consolidated one (type 99). Action 1 adds rows
// one after another until "&Salir"; action 2 changes the row named by
// sTipoDoc and sNumDoc, whose key is locked.
class frmAsisCasillasEFIng : public DialogoEntrada {
    Q_OBJECT
    Q_PROPERTY(QString sCasilla MEMBER sCasilla)
    Q_PROPERTY(QString sTipoDoc MEMBER sTipoDoc)
    Q_PROPERTY(QString sNumDoc MEMBER sNumDoc)
public:
    explicit frmAsisCasillasEFIng(QWidget* parent = nullptr);
    void Form_Load() override;
    void done(int r) override;

    QString sCasilla, sTipoDoc, sNumDoc;
    QString sUIT = QStringLiteral("0");

    QGroupBox* FraDocumento1;
    QComboBox* cboDocumento;
    QLineEdit* txtDescDoc;
    CajaImporte* TxtNumDoc;
    QGroupBox* fraDesc;
    QRadioButton* optDesc[2];
    QGroupBox* fraDescripcion[2];
    CajaImporte* TxtRazon;
    CajaImporte* TxtApePat;
    CajaImporte* txtApeMat;
    CajaImporte* txtNombre1;
    QGroupBox* fraSaldo;
    CajaImporte* txtSaldo;
    QPushButton* cmdAccion[2];

    void cboDocumento_Click();
    void optDesc_Click(int indice);

protected:
    void LlenaCombos() override;
    bool DebeCargar() const override { return iAccion == 2; }
    void CargaRegistro() override;
    void LimpiaRegistro() override;
    Registro DefRegistro() override;
    bool eventFilter(QObject* obj, QEvent* ev) override;

private:
    // Fields of the chosen item of the document list.
    QString Codigo2() const { return cboDocumento->currentText().left(2); }
    int Tipo() const;
    bool PorRazon() const { return optDesc[0]->isChecked(); }
    void Elige(int indice);
    void Foco(QWidget* w);
    QString SaldoGuardado();
};
