#pragma once
#include "DialogoDetalle.h"

class Grilla;
class ListaDetalle;
class QPushButton;

// One collaboration contract: its header (number and description) and, through
// the participant entry, its members.
class frmcabEmpresarial : public DialogoDetalle {
    Q_OBJECT
    Q_PROPERTY(QString sDesProy MEMBER sDesProy)
public:
    explicit frmcabEmpresarial(QWidget* parent = nullptr);
    QString sDesProy;

    void Form_Load() override;
    // Binds the participants list to the members of a contract.
    void CargoDetalle(const QString& numero);
    // How many header rows of that contract number the work table holds.
    int CanCab(const QString& numero);
    bool valida() { return ValidaRegistro(); }
    // The participant entry has the list read again after each member it saves.
    void RecargaParticipantes() { CargoDetalle(sCorrel); }
    ListaDetalle* Participantes() const { return participantes_; }
    // The window closes only through "&Salir".
    void reject() override;

    QLineEdit* txtCorrelativo;
    CajaImporte* txtDescripcion;
    Grilla* grdColabEmpresarial;
    QPushButton* cmdColabEmp[5];

protected:
    Registro DefRegistro() override;
    void SoloLectura() override;

private:
    bool ExisteCabecera();
    bool GrabaCabecera();
    bool HayParticipantes();
    void Aceptar();
    void SalirContrato();
    ListaDetalle* participantes_ = nullptr;
    QString contrato_;
};
