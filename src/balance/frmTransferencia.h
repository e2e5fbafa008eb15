#pragma once
#include "ImportacionBalance.h"
#include "importacion/VentanaImportacion.h"

// The trial-balance import window ("Importar"): the user chooses the folder
// that holds the taxpayer's file, whose name is fixed (the file list only
// shows it), and "&Aceptar" imports it into the work table. The trial-balance
// tab of the declaration window opens it with the open return's RUC and name
// and sums the table again once it has closed; it returns nothing.
class frmTransferencia : public VentanaImportacion {
    Q_OBJECT
    Q_PROPERTY(QString sRuc MEMBER sRuc)
    Q_PROPERTY(QString sRazon MEMBER sRazon)
public:
    explicit frmTransferencia(QWidget* parent = nullptr);
    void Form_Load() override;

    QString sRuc;    // the open return's taxpayer
    QString sRazon;  // and name
    QString sArcErr;  // the error list of the last run
    QString sDirectorio() const { return DirDirectorio->Path(); }
    Balance::FinBalance UltimaImportacion() const { return fin_; }

protected:
    void Transfiere() override;
    void MuestraConteos(const Importacion::Conteos& c) override;
    bool ExigeArchivoListado() const override { return false; }

private:
    void ConteosIniciales();
    Balance::FinBalance fin_;
};
