// The windows the generated road opens over the declaration window: the
// assistants, the detail lists and their entry dialogs, the registers' entry
// dialogs, each worked as its class is worked, with generated figures.
#include "Generador.h"
#include "Utilitarios.h"
#include "VentanaAnexo.h"
#include "frmUbigeo.h"

using namespace Llenados;

namespace {

QString SinAmpersand(QString s) { return s.remove(u'&').simplified(); }

// The visible, enabled button of a window whose caption is one of `textos`.
QPushButton* BotonDe(QDialog* d, std::initializer_list<const char*> textos) {
    for (const char* t : textos)
        for (QPushButton* b : d->findChildren<QPushButton*>())
            if (b->isVisible() && b->isEnabled() && SinAmpersand(b->text()) == QString::fromUtf8(t)) return b;
    return nullptr;
}

}  // namespace

void Generador::Atiende(QDialog* d) {
    const QString clase = QString::fromLatin1(d->metaObject()->className());
    QApplication::setActiveWindow(d);
    ++profundidad_;
    Detalle(QStringLiteral("window %1 «%2»").arg(clase, d->windowTitle()));
    const auto monto = [this] { return Guarda(azar_->Cifra()); };
    const auto ruc = [this] { return oUtilidad.DigitoVerificador(QStringLiteral("20") + azar_->Digitos(8)); };
    const auto numero = [this] { return Guarda(azar_->Digitos(2 + azar_->Hasta(4))); };
    static const QSet<QString> listas = {
        QStringLiteral("frmLstDetFuenteExt"), QStringLiteral("frmLstDetalleCredReinvers"),
        QStringLiteral("frmListDetDonaciones"), QStringLiteral("frmListaDetEmpReorg"),
        QStringLiteral("frmAsisCasillasEF")};
    if (profundidad_ > 3) {
        Cierra(d, nullptr);
    } else if (qobject_cast<VentanaImportacion*>(d)) {
        Importa(d);
    } else if (listas.contains(clase)) {
        ListaConFilas(d);
    } else if (clase == QLatin1String("frmDetalleMermas")) {
        Entrada(d, Merma(numero(), monto()), "CmdGrabar");
    } else if (clase == QLatin1String("frmDetalleDesmedros")) {
        Entrada(d, Desmedro(ruc(), monto()), "CmdGrabar");
    } else if (clase == QLatin1String("frmDetalleRegalias")) {
        Entrada(d, Regalia(Guarda(Fecha()), monto()), "CmdGrabar");
    } else if (clase == QLatin1String("frmDetalleDesuso")) {
        Entrada(d, Desuso(numero(), monto()), "CmdGrabar");
    } else if (clase == QLatin1String("frmPerdidasExtraord")) {
        Entrada(d, PerdidaExtraordinaria(Guarda(Fecha()), monto()), "CmdGrabar");
    } else if (clase == QLatin1String("frmDetalleAlquileres")) {
        Entrada(d, Alquiler(ruc(), monto()), "CmdGrabar");
    } else if (clase == QLatin1String("frmRentaInternacional")) {
        Entrada(d, Renta("003", monto()), "CmdGrabar");
    } else if (clase == QLatin1String("frmOperacFinancieras")) {
        Entrada(d, Operacion(ruc(), Guarda(Fecha())), "CmdGrabar");
    } else if (clase == QLatin1String("frmDetalleDirecto")) {
        Entrada(d, Proyecto(numero(), monto()), "CmdGrabar");
    } else if (clase == QLatin1String("frmDetalleSocios")) {
        Entrada(d, Socio(Guarda(azar_->Digitos(8)), Guarda(QString::number(1 + azar_->Hasta(40)))),
                "cmdAccion(0)");
    } else if (clase == QLatin1String("frmNoDomic")) {
        Entrada(d, NoDomiciliado(numero(), monto()), "cmdAccion(0)");
    } else if (clase == QLatin1String("frmDetalleExportaciones")) {
        Entrada(d, Exportacion(numero(), monto()), "CmdGrabar");
    } else if (clase == QLatin1String("frmDetalleGastoPresentacion")) {
        Entrada(d, GastoRepresentacion(ruc(), monto()), "CmdGrabar");
    } else if (clase == QLatin1String("frmDetalleFuenteExt")) {
        Entrada(d, FuenteExterna(numero(), monto()), "cmdAccion(0)");
    } else if (clase == QLatin1String("frmDetalleDonaciones")) {
        Entrada(d, Donacion(Guarda(ruc()), Guarda(Fecha().remove(u'/')), monto()), "cmdAccion(0)");
    } else if (clase == QLatin1String("frmDetalleCredReinversIng")) {
        auto* deduccion = Hijo<QWidget>(d, QStringLiteral("CboNorma1"));
        const char* n = numero();
        const char* m = monto();
        Entrada(d, deduccion && deduccion->isVisible() ? Deduccion(n, m) : Llena([n, m](QDialog* e) {
                    Credito(n, m)(e);
                    if (auto* t = Hijo<QLineEdit>(e, QStringLiteral("txtDetCre")); t && t->isEnabled())
                        ::Caja(e, "txtDetCre", QStringLiteral("RETENCIONES"));
                }),
                "cmdAccion(0)");
    } else if (clase == QLatin1String("frmDetEmpresasReorg")) {
        const QString r = ruc();
        Entrada(
            d,
            [r](QDialog* e) {
                ::Caja(e, "txtNumDoc", r);
                ::Caja(e, "TxtRazon", QStringLiteral("EMPRESA ABSORBIDA SA"));
            },
            "cmdAccion(0)");
    } else if (clase == QLatin1String("frmAsisCasillasEFIng")) {
        // A company by its RUC or a person by a DNI.
        const bool dni = azar_->Uno(3);
        const QString r = dni ? azar_->Digitos(8) : ruc();
        const char* m = monto();
        Entrada(
            d,
            [r, m, dni](QDialog* e) {
                Lista(e, "cboDocumento", dni ? QStringLiteral("01") : QStringLiteral("06"));
                ::Caja(e, "TxtNumDoc", r);
                ::Caja(e, "TxtRazon", QStringLiteral("CLIENTE SAC"));
                ::Caja(e, "txtSaldo", QString::fromUtf8(m));
            },
            "cmdAccion(0)");
    } else if (clase == QLatin1String("frmColabEmpresarial")) {
        const QString r = ruc();
        const QString p = QString::number(1 + azar_->Hasta(100));
        Entrada(
            d,
            [r, p](QDialog* e) {
                Lista(e, "cboTipoDoc", QStringLiteral("06"));
                ::Caja(e, "txtNumDoc", r);
                ::Caja(e, "txtDesNomRazon", QStringLiteral("OPERADORA SA"));
                ::Caja(e, "txtPorcentaje", p);
                Llenados::Marca(e, "Optipopart", 0);
            },
            "CmdGrabar");
    } else if (clase == QLatin1String("frmcabEmpresarial")) {
        ::Caja(d, "txtDescripcion", QStringLiteral("CONSORCIO ") + azar_->Digitos(3));
        Detalle(QStringLiteral("\"Nuevo\" member"));
        Pulsa(d, QStringLiteral("cmdColabEmp(0)"));
        Cierra(d, "cmdColabEmp(3)");
    } else if (clase == QLatin1String("frmUbigeo")) {
        auto* f = qobject_cast<frmUbigeo*>(d);
        const QString codigo = azar_->Uno(2) ? QStringLiteral("160101") : QStringLiteral("250101");
        Detalle(QStringLiteral("ubigeo %1").arg(codigo));
        f->UbigeoZOV1->setCodigoubigeo(codigo);
        f->cmdAccion_Click(0);
    } else if (clase == QLatin1String("frmVehIngresosNetos")) {
        IngresosVehiculos(d);
    } else if (clase == QLatin1String("frmVehiculos")) {
        ::Caja(d, "txtValor(710)", QString::number(1 + azar_->Hasta(5)));
        ::Caja(d, "txtValor(711)", QString::number(azar_->Hasta(3)));
        Detalle(QStringLiteral("\"Nuevo\" vehicle"));
        Pulsa(d, QStringLiteral("cmdVehiculos(0)"));
        Cierra(d, "CmdGrabar");
    } else if (clase == QLatin1String("frmDetVehiculos")) {
        const QString placa = QStringLiteral("A%1-%2").arg(azar_->Digitos(2), azar_->Digitos(3));
        const char* costo = monto();
        QStringList gastos;
        for (int i = 0; i < 4; ++i) gastos << azar_->Cifra();
        Entrada(
            d,
            [placa, costo, gastos](QDialog* e) {
                Pulsa(e, QStringLiteral("optCategVeh(0)"));
                ::Caja(e, "txtPlaca", placa);
                ::Caja(e, "mkeFecIng", QStringLiteral("01/02/2017"));
                ::Caja(e, "txtcosto", QString::fromUtf8(costo));
                Hijo<QComboBox>(e, QStringLiteral("cboCondicion"))->setCurrentIndex(0);
                Hijo<QComboBox>(e, QStringLiteral("cboActividad"))->setCurrentIndex(1);
                const int cajas[] = {1, 2, 4, 5};
                for (int i = 0; i < 4; ++i)
                    ::Caja(e, QStringLiteral("txtMonto(%1)").arg(cajas[i]).toLatin1().constData(), gastos[i]);
                Pulsa(e, QStringLiteral("OptGastos(1)"));
                Pulsa(e, QStringLiteral("optSustituido(0)"));
            },
            "cmdAccion(0)");
    } else if (clase == QLatin1String("frmAdicDeduc")) {
        Pulsa(d, QStringLiteral("ChkElegir(%1)").arg(azar_->Hasta(2)));
        LlenaCajas(d);
    } else if (qobject_cast<VentanaAnexo*>(d)) {
        Anexo(d);
    } else {
        LlenaCajas(d);
    }
    --profundidad_;
}

// Rows added through the list's "&Nuevo" (on the rows' road, one of them
// modified or deleted), then the list accepted.
void Generador::ListaConFilas(QDialog* d) {
    for (int i = 1 + azar_->Hasta(2); i > 0; --i) {
        Detalle(QStringLiteral("\"Nuevo\""));
        Pulsa(d, QStringLiteral("cmdAccion(0)"));
    }
    if (caminos_.filas && d->isVisible()) FilaDeLista(d);
    Cierra(d, "cmdAccion(3)");
}

void Generador::FilaDeLista(QDialog* d) {
    auto* g = d->findChild<Grilla*>();
    if (!g || g->Filas() == 0 || !g->isVisible()) return;
    QPushButton* b = azar_->Uno(2) ? BotonDe(d, {"Modificar"}) : BotonDe(d, {"Eliminar"});
    if (!b) return;
    const int i = azar_->Hasta(g->Filas());
    const QModelIndex celda = g->Modelo()->index(i, 0);
    g->scrollTo(celda);
    QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, g->visualRect(celda).center());
    Detalle(QStringLiteral("row %1 of %2 clicked, \"%3\"")
                .arg(i + 1)
                .arg(g->Filas())
                .arg(SinAmpersand(b->text())));
    QTest::mouseClick(b, Qt::LeftButton);
}

// An importer: a file of its list clicked and "Aceptar"; with no file listed
// the user leaves it.
void Generador::Importa(QDialog* d) {
    auto* v = qobject_cast<VentanaImportacion*>(d);
    if (v->flFiles->count() == 0) {
        Detalle(QStringLiteral("no file listed"));
        return Cierra(d, nullptr);
    }
    QListWidgetItem* f = v->flFiles->item(azar_->Hasta(v->flFiles->count()));
    Detalle(QStringLiteral("%1 clicked, \"%2\"").arg(f->text(), SinAmpersand(v->cmdTransferir->text())));
    QTest::mouseClick(v->flFiles->viewport(), Qt::LeftButton, {}, v->flFiles->visualItemRect(f).center());
    QTest::mouseClick(v->cmdTransferir, Qt::LeftButton);
    if (v->isVisible()) Cierra(d, nullptr);
}

void Generador::Entrada(QDialog* d, Llena llena, const char* aceptar) {
    {
        const bool antes = std::exchange(FechasTecleadas(), true);
        llena(d);
        FechasTecleadas() = antes;
    }
    QStringList tecleado;
    for (QLineEdit* c : d->findChildren<QLineEdit*>())
        if (!qobject_cast<QComboBox*>(c->parentWidget()) && !c->text().trimmed().isEmpty() && c->isEnabled())
            tecleado << QStringLiteral("%1 '%2'").arg(c->objectName(), c->text());
    Detalle(QStringLiteral("filled: ") + tecleado.join(QStringLiteral(", ")));
    Cierra(d, aceptar);
}

// Figures in some of the window's open boxes, Enter in a few (which may open
// a window of their own), some options clicked; then accepted.
void Generador::LlenaCajas(QDialog* d) {
    QList<QWidget*> controles;
    for (QWidget* c : d->findChildren<QWidget*>())
        if ((qobject_cast<QLineEdit*>(c) && !qobject_cast<QComboBox*>(c->parentWidget())) ||
            qobject_cast<QRadioButton*>(c) || qobject_cast<QCheckBox*>(c))
            if (!c->objectName().isEmpty() && Abierto(c)) controles << c;
    azar_->Baraja(controles);
    // A few of a window's boxes: an annex has hundreds.
    controles = controles.mid(0, 3 + azar_->Hasta(8));
    for (QWidget* c : controles) {
        if (!d->isVisible() || !Abierto(c)) continue;
        VeA(c);
        auto* e = qobject_cast<QLineEdit*>(c);
        if (!e) {
            if (azar_->Uno(4)) {
                Detalle(QStringLiteral("%1 clicked").arg(c->objectName()));
                QTest::mouseClick(c, Qt::LeftButton, {}, QPoint(6, c->height() / 2));
            }
            continue;
        }
        const int r = azar_->Hasta(6);
        if (r == 3) {
            Detalle(QStringLiteral("%1: Enter").arg(c->objectName()));
            Enfoca(e);
            QTest::keyClick(e, Qt::Key_Return);
            continue;
        }
        if (r > 3) continue;
        QString t;
        if (auto* f = qobject_cast<CajaFecha*>(e)) {
            t = Fecha();
            Detalle(QStringLiteral("%1 ← '%2'").arg(c->objectName(), t));
            Enfoca(f);
            TecleaFecha(f, t);
            continue;
        }
        t = qobject_cast<CajaImporte*>(e) ? azar_->Cifra() : TextoPara(e->objectName());
        Detalle(QStringLiteral("%1 ← '%2'").arg(c->objectName(), t));
        Enfoca(e);
        e->selectAll();
        QTest::keyClicks(e, t);
    }
    if (!d->isVisible()) return;
    QPushButton* aceptar = BotonDe(d, {"Aceptar", "Grabar"});
    Cierra(d, aceptar ? aceptar->objectName().toLatin1().constData() : nullptr);
}

// Accepted with its button; a window that stays open (for the next row, or
// refusing what was typed) is left by its leaving button, or Escape.
void Generador::Cierra(QDialog* d, const char* aceptar) {
    if (aceptar && d->isVisible()) {
        auto* b = Hijo<QAbstractButton>(d, QString::fromLatin1(aceptar));
        if (b && b->isVisible() && b->isEnabled()) {
            Detalle(QStringLiteral("\"%1\"").arg(SinAmpersand(b->text())));
            QTest::mouseClick(b, Qt::LeftButton);
        }
    }
    for (int i = 0; i < 3 && d->isVisible(); ++i) {
        // A question on leaving is answered at random first, then "No" (do
        // not save what is refused), then "Si".
        if (i > 0) {
            mensajes_->respuestas.clear();
            mensajes_->Responde(i == 1 ? Msg::RNo : Msg::RSi);
        }
        if (QPushButton* s = BotonDe(d, {"Cancelar", "Salir", "Cerrar", "Retornar"})) {
            Detalle(QStringLiteral("\"%1\"").arg(SinAmpersand(s->text())));
            QTest::mouseClick(s, Qt::LeftButton);
        } else {
            Detalle(QStringLiteral("Escape"));
            QTest::keyClick(d, Qt::Key_Escape);
        }
    }
    if (d->isVisible()) ADD_FAILURE() << "the window " << d->metaObject()->className() << " does not close";
}

// The vehicles' net income: a start date before the exercise or in it, and
// casilla 705's detail.
void Generador::IngresosVehiculos(QDialog* d) {
    const QString fecha = azar_->Uno(3) ? QStringLiteral("01032019") : QStringLiteral("15062010");
    Detalle(QStringLiteral("start date %1").arg(fecha));
    auto* f = Hijo<CajaFecha>(d, QStringLiteral("mkeFecIni"));
    Enfoca(f);
    f->setCursorPosition(0);
    QTest::keyClicks(f, fecha);
    auto* c705 = Hijo<QLineEdit>(d, QStringLiteral("txtValor(705)"));
    if (c705 && Abierto(c705)) {
        Detalle(QStringLiteral("txtValor(705): Enter"));
        Enfoca(c705);
        QTest::keyClick(c705, Qt::Key_Return);
    }
    Cierra(d, "cmdGrabar");
}

// A concession or block: its number, name and dates, and figures.
void Generador::Anexo(QDialog* d) {
    auto* a = qobject_cast<VentanaAnexo*>(d);
    ::Caja(d, "txtValor(0)", QStringLiteral("C") + azar_->Digitos(3));
    ::Caja(d, "txtValor(1)", QStringLiteral("MINA NORTE"));
    a->mkeFecFirma->FijaTexto(QStringLiteral("15/03/2019"));
    a->mkeFecVigencia->FijaTexto(QStringLiteral("15/03/2019"));
    QStringList tecleado;
    for (CajaImporte* c : d->findChildren<CajaImporte*>()) {
        const QString n = c->objectName();
        if (!n.startsWith(QLatin1String("txtValor(")) || n.mid(9).toInt() < 4 || !Abierto(c) ||
            !azar_->Uno(2))
            continue;
        const QString t = azar_->Cifra();
        tecleado << QStringLiteral("%1 '%2'").arg(n, t);
        Enfoca(c);
        c->selectAll();
        QTest::keyClicks(c, t);
    }
    Detalle(QStringLiteral("filled: ") + tecleado.join(QStringLiteral(", ")));
    a->CmdCancelar->setFocus();
    Cierra(d, "CmdGrabar");
}
