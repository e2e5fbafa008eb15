#pragma once
#include "DialogoRegistro.h"

class DireccionEntrada;
class QButtonGroup;
class QGroupBox;
class QLabel;
class QRadioButton;

// One rental paid during the year (TMPFQVUALQUILER): the lessor's document,
// the kind of good and which good with its identification, and the annual
// rent. A property's address is never shown: a rental that holds one (the
// importer may write it) keeps it through a change. Rentals are numbered by
// correl_pred, passed in sCorrel (the next free one for a new rental).
class frmDetalleAlquileres : public DialogoRegistro {
    Q_OBJECT
    Q_PROPERTY(QString sTipoDoc MEMBER sTipoDoc)
    Q_PROPERTY(QString sNumDoc MEMBER sNumDoc)
public:
    explicit frmDetalleAlquileres(QWidget* parent = nullptr);
    QString sTipoDoc, sNumDoc;

    // The next correl_pred: one above the highest of the work table, 1 when empty.
    long GeneraCorrel();
    // True when another rental of the work table has this address key.
    bool DomRepetido(const QString& clave);
    // The address checks (the section's own question included); "Aceptar"
    // runs none of them, since the address cannot be typed.
    bool ValidaDetPred();

protected:
    void LlenaCombos() override;
    bool DebeCargar() const override { return !sNumDoc.isEmpty(); }
    void CargaRegistro() override;
    void GrabaRegistro() override;
    void LimpiaRegistro() override;

private:
    void CmbTipDoc245_Click();
    void optbien_Click(int i);
    void cboMueble_Click();
    int Bien() const;  // 1, 2, 3 or 0 when none is chosen
    void FijaBien(int i);
    void MuestraTipoAusente();
    ComboCodigo *CmbTipDoc245, *cboMueble;
    QLineEdit* txtDescDoc;
    CajaImporte *txtNumDoc, *txtMontoAnual, *txtDes;
    QButtonGroup* grupoBien;
    QRadioButton* optbien[4] = {};
    QGroupBox* frmBien;
    QLabel *lblDes, *lblEtiqueta;
    DireccionEntrada* direccion;
};
