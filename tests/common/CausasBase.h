#pragma once
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>
#include <gtest/gtest.h>
#include <ostream>

#include "Base.h"

// The causes outside a statement that make a write to dbBase fail, each with
// the system's number: the disk fills up, the database may only be read,
// another program holds it for writing. A test provokes one, runs the write,
// and takes the cause away again.
struct CausaFallo {
    const char* nombre;
    int numero;
};
inline void PrintTo(const CausaFallo& c, std::ostream* os) { *os << c.nombre; }

inline const CausaFallo kCausasFallo[] = {{"DiscoLleno", 3026}, {"SoloLectura", 3027}, {"Bloqueada", 3218}};

class CausaBase {
public:
    // rutaBase: the file dbBase has open (another connection takes it).
    void Provoca(int numero, const QString& rutaBase) {
        numero_ = numero;
        switch (numero) {
            case 3026: {  // the free pages are taken and no page more is given
                ASSERT_FALSE(dbBase.Ejecuta("CREATE TABLE RELLENO (x)").Hay());
                const int tam = dbBase.Valor("PRAGMA page_size").toInt();
                ASSERT_FALSE(dbBase.Ejecuta("INSERT INTO RELLENO VALUES (zeroblob(?))",
                                            {(dbBase.Valor("PRAGMA freelist_count").toInt() + 1) * tam})
                                 .Hay());
                dbBase.Valor(QStringLiteral("PRAGMA max_page_count = %1").arg(dbBase.Valor("PRAGMA page_count").toInt()));
                break;
            }
            case 3027:  // the connection may only read
                dbBase.Valor("PRAGMA query_only = 1");
                break;
            default: {  // another connection holds the write lock; no waiting for it
                QSqlDatabase otra = QSqlDatabase::addDatabase("QSQLITE", "otra");
                otra.setDatabaseName(rutaBase);
                ASSERT_TRUE(otra.open());
                ASSERT_TRUE(QSqlQuery(otra).exec("BEGIN IMMEDIATE"));
                dbBase.Valor("PRAGMA busy_timeout = 0");
            }
        }
    }
    void Quita() {
        dbBase.Valor("PRAGMA max_page_count = 1073741823");
        dbBase.Valor("PRAGMA query_only = 0");
        dbBase.Valor("PRAGMA busy_timeout = 5000");
        if (numero_ == 3218) {
            QSqlDatabase::database("otra", false).close();
            QSqlDatabase::removeDatabase("otra");
        }
        numero_ = 0;
    }

private:
    int numero_ = 0;
};
