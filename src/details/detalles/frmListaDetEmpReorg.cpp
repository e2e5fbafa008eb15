#include "frmListaDetEmpReorg.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>

#include "ListasCasilla.h"
#include "Rutinas.h"

frmListaDetEmpReorg::frmListaDetEmpReorg(QWidget* parent) : VentanaLista(parent) {
    setObjectName(QStringLiteral("frmListaDetEmpReorg"));
    setWindowTitle(QStringLiteral("Detalle de Reorganización de Empresas"));
    fraGrid->setTitle(QStringLiteral("Empresas Registradas"));
    Label12->setText(QStringLiteral("Total de Empresas Registradas :"));
    TxtTotalEmpresas = CajaTotal(QStringLiteral("TxtTotalEmpresas"));
}

DefListaDetalle frmListaDetEmpReorg::Definicion() {
    DefListaDetalle d = DefListaCasilla();
    d.recuerdaPosicion = false;
    d.tabla = QStringLiteral("TMPFQVKREOEMP");
    // A company shows its name and two blanks; a person the surnames and names.
    d.origen = QStringLiteral(
        "SELECT tip_doc_d, doc_id_d, periodo, formulario, casilla, nro_ruc, ifnull(des_razon, '') || "
        "ifnull(des_ape_pat, '') || ' ' || ifnull(des_ape_mat, '') || ' ' || ifnull(des_nombres, '') AS "
        "describe "
        "FROM TMPFQVKREOEMP");
    d.condicion = QStringLiteral("casilla = '278'");
    d.columnas = {{"nro_ruc", "Número de RUC", nullptr, 1500},
                  {"describe", "Apellidos y Nombres / Razón social", nullptr, 4500}};
    d.columnaSeleccion = QStringLiteral("tip_doc_d");
    d.dialogo = QStringLiteral("frmDetEmpresasReorg");
    d.datos = [this](bool nuevo) {
        if (nuevo) return QVariantList{QString(), QString(), QString()};
        return QVariantList{QString(), Lista()->Texto(QStringLiteral("nro_ruc"))};
    };
    d.borrados = {Borrado::Por(d.tabla, {"casilla", "nro_ruc"})};
    d.dobleClicModifica = true;
    return d;
}

void frmListaDetEmpReorg::Prepara() {
    setProperty("HelpContextID", 1063);
    Lista()->despues = [this](ListaDetalle::Accion) { Cuenta(); };
}

void frmListaDetEmpReorg::Form_Load() {
    VentanaLista::Form_Load();
    Cuenta();
}

void frmListaDetEmpReorg::Cuenta() { TxtTotalEmpresas->setText(QString::number(Lista()->Filas())); }

QString frmListaDetEmpReorg::Resultado() { return TxtTotalEmpresas->text(); }
