#pragma once
// What the user types into the entry dialogs of the declaration window's
// registers, each a function of the values that tell the rows apart.
#include <QRadioButton>

#include "OpcionSiNo.h"
#include "Recorrido.h"
#include "Utilitarios.h"

namespace Llenados {

inline const QString kTercero = oUtilidad.DigitoVerificador(QStringLiteral("2010000000"));
inline const QString kOtro = oUtilidad.DigitoVerificador(QStringLiteral("2010000001"));

inline Llena Merma(const char* informe, const char* monto) {
    return [=](QDialog* d) {
        Lista(d, "cboInformeElabPor", QStringLiteral("2"), true);
        Caja(d, "txtNumInforme", QString::fromLatin1(informe));
        Caja(d, "mkeFecInfTecnico", QStringLiteral("01/02/2019"));
        Lista(d, "cboTipoDoc", QStringLiteral("06"));
        Caja(d, "txtNumDoc", kTercero);
        Caja(d, "txtDesNomRazon", QStringLiteral("PERITOS SAC"));
        Caja(d, "txtMontoMerma", QString::fromLatin1(monto));
    };
}
inline Llena Desmedro(const QString& notario, const char* monto) {
    return [=](QDialog* d) {
        Lista(d, "cboDestruccionEfectuada", QStringLiteral("1"), true);
        Caja(d, "txtNumDoc", notario);
        Caja(d, "txtNombres", QStringLiteral("NOTARIA LOPEZ"));
        Caja(d, "mkeFecComTavro", QStringLiteral("01/12/2019"));
        Caja(d, "mkeFecDestrucc", QStringLiteral("09/12/2019"));
        Caja(d, "txtImporteDesmedro", QString::fromLatin1(monto));
    };
}
inline Llena Regalia(const char* fecha, const char* monto) {
    return [=](QDialog* d) {
        Caja(d, "mkeFecContrato", QString::fromLatin1(fecha));
        Lista(d, "cboTipoDoc", QStringLiteral("06"));
        Caja(d, "txtNumDoc", kTercero);
        Caja(d, "txtNomBeneficiario", QStringLiteral("AUTOR SAC"));
        Caja(d, "txtMontoDevengado", QString::fromLatin1(monto));
    };
}
// A property (predio): no good, no identification, no address.
inline Llena Alquiler(const QString& arrendador, const char* monto) {
    return [=](QDialog* d) {
        Lista(d, "CmbTipDoc245", QStringLiteral("06"));
        Caja(d, "txtNumDoc", arrendador);
        Caja(d, "txtMontoAnual", QString::fromLatin1(monto));
        auto* bien = Hijo<QRadioButton>(d, QStringLiteral("optbien(2)"));
        ASSERT_NE(bien, nullptr);
        QTest::mouseClick(bien, Qt::LeftButton, {}, QPoint(6, bien->height() / 2));
    };
}
inline Llena Socio(const char* dni, const char* porcentaje) {
    return [=](QDialog* d) {
        Lista(d, "cboTipoSocio240", QStringLiteral("01"), true);
        Lista(d, "CmbTipDoc245", QStringLiteral("01"));
        Caja(d, "txtNumDoc", QString::fromLatin1(dni));
        Caja(d, "TxtAccion(10)", QStringLiteral("JUAN PEREZ"));
        Caja(d, "MaskEdBox1", QStringLiteral("01/01/1980"));
        Caja(d, "TxtValor(265)", QString::fromLatin1(porcentaje));
        Caja(d, "MaskEdBox2", QStringLiteral("01/02/2010"));
    };
}
inline Llena NoDomiciliado(const char* numero, const char* monto) {
    return [=](QDialog* d) {
        Lista(d, "CboTipDocND", QStringLiteral("01"));
        Caja(d, "txtNumDocND", QString::fromLatin1(numero));
        Lista(d, "cboTipoRenta", QStringLiteral("01"));
        Lista(d, "cboPais", QStringLiteral("9105"));
        Caja(d, "Txtvalor(117)", QStringLiteral("JOHN SMITH"));
        Lista(d, "cbocasilla(109)", QStringLiteral("01"));
        Caja(d, "Txtvalor(110)", QStringLiteral("MAIN"));
        Caja(d, "Txtvalor(111)", QStringLiteral("10"));
        Caja(d, "txtSinRetencion", QString::fromLatin1(monto));
    };
}
inline Llena Exportacion(const char* factura, const char* monto) {
    return [=](QDialog* d) {
        Caja(d, "mkeFecInfTecnico", QStringLiteral("15/06/2019"));
        Caja(d, "txtNum(0)", QStringLiteral("123456789012345678"));
        Caja(d, "txtMontoMerma(0)", QString::fromLatin1(monto));
        Caja(d, "txtNum(1)", QString::fromLatin1(factura));
        Caja(d, "txtMontoMerma(1)", QString::fromLatin1(monto));
    };
}
inline Llena Renta(const char* tipo, const char* monto) {
    return [=](QDialog* d) {
        Lista(d, "cboInternacional(864)", QString::fromLatin1(tipo));
        Lista(d, "cboInternacional(450)", QStringLiteral("CL"));
        Lista(d, "cboInternacional(865)", QStringLiteral("001"));
        Caja(d, "txtDes(0)", QString::fromLatin1(monto));
    };
}
inline Llena GastoRepresentacion(const QString& ruc, const char* monto) {
    return [=](QDialog* d) {
        Caja(d, "txtNumDoc", ruc);
        Caja(d, "txtDesNomRazon", QStringLiteral("HOTEL SOL"));
        Caja(d, "txtgasto", QString::fromLatin1(monto));
    };
}
inline Llena Desuso(const char* informe, const char* valor) {
    return [=](QDialog* d) {
        Lista(d, "cboInformeElabPor", QStringLiteral("4."));
        Caja(d, "txtNumInforme", QString::fromLatin1(informe));
        Caja(d, "mkeFecInfTecnico", QStringLiteral("15/03/2010"));
        Lista(d, "cboTipoDoc", QStringLiteral("01"));
        Caja(d, "txtNumDoc", QStringLiteral("12345678"));
        Caja(d, "txtDesNomRazon", QStringLiteral("ana"));
        Caja(d, "txtNumColegiatura", QStringLiteral("cip-1"));
        Caja(d, "txtBien", QString::fromLatin1(valor));
        Caja(d, "mkeFecDesuso", QStringLiteral("30/06/2019"));
    };
}
// Answers one of a dialog's option pairs with a click.
inline void Marca(QDialog* d, const char* par, int boton) {
    auto* o = Hijo<OpcionSiNo>(d, QString::fromLatin1(par));
    ASSERT_NE(o, nullptr) << par;
    QTest::mouseClick(o->Boton(boton), Qt::LeftButton, {}, QPoint(6, o->Boton(boton)->height() / 2));
}
inline Llena Operacion(const QString& ruc, const char* inicio) {
    return [=](QDialog* d) {
        Lista(d, "cboTipoDoc", QStringLiteral("06"));
        Caja(d, "txtNumDoc", ruc);
        Caja(d, "txtDesNomRazon", QStringLiteral("BANCO SUR"));
        Caja(d, "mkeFecContrato", QString::fromLatin1(inicio));
        Marca(d, "optPlazoDuracion", 1);
    };
}
inline Llena Proyecto(const char* descripcion, const char* total) {
    return [=](QDialog* d) {
        Pulsa(d, QStringLiteral("optVinculo(1)"));
        Caja(d, "txtDesProyecto", QString::fromLatin1(descripcion));
        Caja(d, "txtMonto(0)", QString::fromLatin1(total));
        Caja(d, "txtMonto(1)", QString::fromLatin1(total));
        Caja(d, "txtMonto(2)", QStringLiteral("10"));
    };
}
inline Llena PerdidaExtraordinaria(const char* fecha, const char* monto) {
    return [=](QDialog* d) {
        Caja(d, "mkePerdidaExtraord", QString::fromLatin1(fecha));
        Marca(d, "OptPerdidaExtraorIndem", 1);
        Marca(d, "OptPerdExtraorHInutil", 1);
        Caja(d, "txtValor(1)", QString::fromLatin1(monto));
    };
}
inline Llena Monto(const char* caja, const char* monto) {
    return [=](QDialog* d) { Caja(d, caja, QString::fromLatin1(monto)); };
}

// The detail lists of a casilla.
inline Llena Credito(const char* numero, const char* monto) {
    return [=](QDialog* d) {
        Lista(d, "cboNorma", QStringLiteral("Ley"));
        Caja(d, "txtNumero", QString::fromLatin1(numero));
        Caja(d, "TxtMtoRetenido", QString::fromLatin1(monto));
    };
}
// A permanent deduction of casilla 554 under a law, with its description.
inline Llena Deduccion(const char* numero, const char* monto) {
    return [=](QDialog* d) {
        Lista(d, "CboNorma1", QStringLiteral("Ley"));
        Caja(d, "TxtNumero1", QString::fromLatin1(numero));
        Pulsa(d, QStringLiteral("ChkElegir(1)"));
        Caja(d, "TxtMonto(1)", QString::fromLatin1(monto));
        Caja(d, "txtDetCre", QStringLiteral("multa"));
    };
}
inline Llena Donacion(const char* ruc, const char* fecha, const char* monto) {
    return [=](QDialog* d) {
        Lista(d, "cboTipo", QStringLiteral("Entidades"));
        Lista(d, "cboModalidad", QStringLiteral("1"));
        Lista(d, "CmbTipDoc245", QStringLiteral("6"));
        Caja(d, "txtNumRUC", QString::fromLatin1(ruc));
        Caja(d, "txtNombres", QStringLiteral("cruz roja"));
        Caja(d, "mkeFecDonacion", QString::fromLatin1(fecha));
        Caja(d, "txtMontoDonacion", QString::fromLatin1(monto));
    };
}
inline Llena FuenteExterna(const char* numero, const char* impuesto) {
    return [=](QDialog* d) {
        Lista(d, "CboTipDocND", QStringLiteral("07"));
        Caja(d, "txtNumDocND", QString::fromLatin1(numero));
        Lista(d, "cboPais", QStringLiteral("CHILE"));
        Caja(d, "TxtMtoImpuesto", QString::fromLatin1(impuesto));
        Caja(d, "txtmtoAlicuota", QStringLiteral("12.5"));
    };
}

}  // namespace Llenados
