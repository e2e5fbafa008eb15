#pragma once
#include "DialogoEntrada.h"

class CajaImporte;
class ComboCodigo;
class QComboBox;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QRadioButton;

// "Inversión en Fideicomiso": one investment of the open return in a trust,
// a row of TMPFQVGFIDEICO keyed by the settlor's document, the fiduciary's
// type and name, the beneficiary's document and the kind of trust assets.
// iAccion 0 takes new entries one after another; 1 changes the row the seven
// key members name, its key locked; any other value stores and closes.
//
// The window in three pieces: this file's frame, lists, row and buttons; the
// two parties' identification (FideicomisoPartes.cpp); the fiduciary and
// asset lists, the balance and the whole-entry check (FideicomisoValida.cpp).
class frmFideicomiso : public DialogoEntrada {
    Q_OBJECT
    Q_PROPERTY(QString sTipoDocFide MEMBER sTipoDocFide)
    Q_PROPERTY(QString sNroDocFide MEMBER sNroDocFide)
    Q_PROPERTY(QString sTipoEmpFidu MEMBER sTipoEmpFidu)
    Q_PROPERTY(QString sRazonFidu MEMBER sRazonFidu)
    Q_PROPERTY(QString sTipoDocBen MEMBER sTipoDocBen)
    Q_PROPERTY(QString sNroDocBen MEMBER sNroDocBen)
    Q_PROPERTY(QString sCodPatFide MEMBER sCodPatFide)
public:
    explicit frmFideicomiso(QWidget* parent = nullptr);

    QString sTipoDocFide, sNroDocFide, sTipoEmpFidu, sRazonFidu, sTipoDocBen, sNroDocBen, sCodPatFide;

    // One party, the settlor ("Fide") or the beneficiary ("Ben"): the same
    // controls under two sets of names.
    struct Parte {
        QString sufijo;   // "Fideicomitente" or "Beneficiario", for the messages
        QGroupBox* marco;
        ComboCodigo* cboDocumento;
        QLineEdit* txtDescDoc;
        CajaImporte* txtNumDoc;
        QRadioButton* optDesc[2];
        QWidget* fraDescripcion[2];
        CajaImporte *TxtRazon, *txtApePat, *txtApeMat, *txtNombres;
    };
    Parte fide, ben;

    ComboCodigo *cboTipoFid, *cboPatrimonio;
    QLineEdit *txtDescTipoEmpFidu, *txtDescTipoPat;
    CajaImporte *txtRazonFidu, *txtSaldo;
    QPushButton* cmdAccion[2];

    bool valida() { return ValidaRegistro(); }
    void CargaComboTipoDocThis(QComboBox* pCombo, int pPosicion, bool pbElementoBlanco);
    // The Click of a party's option array, by index (CargaDatos calls it too).
    void optDesc_Click(Parte& p, int indice);

    void reject() override {}  // no close box: the buttons are the way out

protected:
    void LlenaCombos() override;
    bool DebeCargar() const override { return iAccion == 1; }
    void CargaRegistro() override;  // CargaDatos
    bool ChequeosGrabacion() override;
    Registro DefRegistro() override;
    void LimpiaRegistro() override;  // CargaCombos
    bool eventFilter(QObject* obj, QEvent* ev) override;

private:
    void ConstruyeControles();
    QGroupBox* ConstruyeParte(Parte& p, const char* sufijo, const char* titulo, bool mayusculaPaterno);
    // FideicomisoPartes.cpp
    void ConfiguraParte(Parte& p);
    void EligeTipoDoc(Parte& p);
    void MuestraTipoDoc(Parte& p);
    void TeclaNumero(Parte& p, int* tecla);
    void CargaParte(Parte& p, const QString& tipo, const QString& numero, const QSqlRecord& fila, const QString& col);
    void DatosParte(const Parte& p, const QString& col, std::vector<Campo>& datos);
    // FideicomisoValida.cpp
    void ConfiguraFiduciaria();
    void ReglasValida();
    void ReglasParte(Parte& p, const QString& pronombre);
    void MuestraCodigo(QComboBox* combo, QLineEdit* descripcion, int ancho);
};
