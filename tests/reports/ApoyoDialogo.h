#pragma once
// The print job as the user runs it from the print dialog, and an importer.
#include <QCheckBox>
#include <QFile>
#include <QListWidget>
#include <QTest>
#include <QSqlQueryModel>
#include <QStringList>
#include <QTableView>
#include <gtest/gtest.h>

#include "EstadoImpresion.h"
#include "FrmTipPrnR.h"
#include "Globales.h"
#include "TextoWin.h"
#include "importacion/VentanaImportacion.h"

// The lines of a report file of the report folder.
inline QStringList LineasReporte(const QString& nombre) {
    QFile f(sRutaRpt + QStringLiteral("/") + nombre);
    if (!f.open(QIODevice::ReadOnly)) return {};
    QStringList l = TextoWin::DecodificaCp1252(f.readAll()).split(QStringLiteral("\r\n"));
    l.removeLast();
    return l;
}

// Opens the dialog on its list (sent returns or stored ones), chooses the
// first row, ticks "Con Anexos" as asked and presses a button; the lines of
// the report file the job wrote.
inline QStringList ImprimeConDialogo(bool historico, int boton, bool anexos) {
    bHistoricoImpresion = historico;
    FrmTipPrnR dlg;
    dlg.bHistorico = historico;
    dlg.Carga();
    EXPECT_GT(dlg.Dta1->rowCount(), 0);
    dlg.grdContrib->setCurrentIndex(dlg.Dta1->index(0, 0));
    dlg.ChkAnexo->setChecked(anexos);
    dlg.CmdImprimir_Click(boton);
    return LineasReporte(sArchivoSalida);
}

// An importer as the user runs it: its file clicked in the list, "Transferir",
// then "Salir".
inline void TransfiereArchivo(VentanaImportacion* w, const QString& archivo) {
    w->show();
    const QList<QListWidgetItem*> items = w->flFiles->findItems(archivo, Qt::MatchExactly);
    ASSERT_EQ(items.size(), 1) << archivo.toStdString();
    QTest::mouseClick(w->flFiles->viewport(), Qt::LeftButton, {}, w->flFiles->visualItemRect(items[0]).center());
    QTest::mouseClick(w->cmdTransferir, Qt::LeftButton);
    QTest::mouseClick(w->cmCancelar, Qt::LeftButton);
}
