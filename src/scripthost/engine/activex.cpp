// The objects JScript may create with `new ActiveXObject(name)`: the two that VBScript offers
// too, with the members VBScript sees, written in JScript itself. Nothing here reaches files,
// processes or the network; any other name is refused as COM refuses an unknown class.

#include "language_engine.h"

namespace scripthost {

QString activeXScript() {
    return QStringLiteral(R"JS(
(function (global) {
    "use strict";
    function hidden(object, name, value) {
        Object.defineProperty(object, name, { value: value, writable: true, configurable: true });
    }
    function comError(number, text) {
        var e = new Error(text);
        e.number = (0x800A0000 | number) >> 0;
        e.description = text;
        return e;
    }

    // A SAFEARRAY as JScript sees it: wrap with new VBArray(...) or call toArray().
    function VBArray(source) {
        if (!(this instanceof VBArray))
            throw comError(13, "VBArray expected");
        var items = source instanceof VBArray ? source._items : source;
        if (!Array.isArray(items))
            throw comError(13, "VBArray expected");
        hidden(this, "_items", items.slice());
    }
    VBArray.prototype.toArray = function () { return this._items.slice(); };
    VBArray.prototype.lbound = function () { return 0; };
    VBArray.prototype.ubound = function () { return this._items.length - 1; };
    VBArray.prototype.dimensions = function () { return 1; };
    VBArray.prototype.getItem = function (i) {
        if (!(i >= 0 && i < this._items.length))
            throw comError(9, "Subscript out of range");
        return this._items[i];
    };

    // Walks a collection: a Dictionary's keys, a RegExp's matches or submatches.
    function Enumerator(collection) {
        if (!(this instanceof Enumerator))
            throw comError(13, "Object expected");
        var items = [];
        if (collection instanceof Dictionary)
            items = collection.Keys().toArray();
        else if (collection && typeof collection._list === "function")
            items = collection._list();
        else if (Array.isArray(collection))
            items = collection.slice();
        hidden(this, "_items", items);
        hidden(this, "_at", 0);
    }
    Enumerator.prototype.atEnd = function () { return this._at >= this._items.length; };
    Enumerator.prototype.moveNext = function () { if (this._at < this._items.length) this._at++; };
    Enumerator.prototype.moveFirst = function () { this._at = 0; };
    Enumerator.prototype.item = function () { return this._items[this._at]; };

    function Dictionary() {
        hidden(this, "_map", new Map());
        hidden(this, "_mode", 0);
    }
    function keyOf(dict, key) {
        if (key === undefined || key === null)
            return "";
        if (typeof key === "string" && dict._mode !== 0)
            return "s:" + key.toLowerCase();
        if (typeof key === "string")
            return "s:" + key;
        if (typeof key === "number" || typeof key === "boolean")
            return "n:" + Number(key);
        if (key instanceof Date)
            return "n:" + key.getTime();
        return key;
    }
    Dictionary.prototype.Add = function (key, item) {
        var k = keyOf(this, key);
        if (this._map.has(k))
            throw comError(457, "This key is already associated with an element of this collection");
        this._map.set(k, { key: key, item: item });
    };
    Dictionary.prototype.Exists = function (key) { return this._map.has(keyOf(this, key)); };
    // Reading a key that is not there adds it, empty, as in VBScript.
    Dictionary.prototype.Item = function (key, item) {
        var k = keyOf(this, key);
        var entry = this._map.get(k);
        if (arguments.length > 1) {
            if (entry)
                entry.item = item;
            else
                this._map.set(k, { key: key, item: item });
            return item;
        }
        if (!entry) {
            entry = { key: key, item: undefined };
            this._map.set(k, entry);
        }
        return entry.item;
    };
    Dictionary.prototype.Key = function (key, newKey) {
        var k = keyOf(this, key);
        var entry = this._map.get(k);
        if (!entry)
            throw comError(32811, "Element not found");
        var nk = keyOf(this, newKey);
        if (nk !== k && this._map.has(nk))
            throw comError(457, "This key is already associated with an element of this collection");
        var entries = Array.from(this._map.entries());
        this._map.clear();
        for (var i = 0; i < entries.length; i++) {
            if (entries[i][0] === k)
                this._map.set(nk, { key: newKey, item: entry.item });
            else
                this._map.set(entries[i][0], entries[i][1]);
        }
    };
    Dictionary.prototype.Keys = function () {
        return new VBArray(Array.from(this._map.values(), function (e) { return e.key; }));
    };
    Dictionary.prototype.Items = function () {
        return new VBArray(Array.from(this._map.values(), function (e) { return e.item; }));
    };
    Dictionary.prototype.Remove = function (key) {
        if (!this._map.delete(keyOf(this, key)))
            throw comError(32811, "Element not found");
    };
    Dictionary.prototype.RemoveAll = function () { this._map.clear(); };
    Object.defineProperty(Dictionary.prototype, "Count", {
        get: function () { return this._map.size; }
    });
    Object.defineProperty(Dictionary.prototype, "CompareMode", {
        get: function () { return this._mode; },
        set: function (mode) {
            if (this._map.size > 0)
                throw comError(5, "Invalid procedure call or argument");
            this._mode = Number(mode);
        }
    });

    // A collection with Count, Item(i) and a default index, as the RegExp objects return.
    function Collection(items) {
        hidden(this, "_items", items);
        for (var i = 0; i < items.length; i++)
            hidden(this, i, items[i]);
    }
    Collection.prototype._list = function () { return this._items.slice(); };
    Collection.prototype.Item = function (i) {
        if (!(i >= 0 && i < this._items.length))
            throw comError(5, "Invalid procedure call or argument");
        return this._items[i];
    };
    Object.defineProperty(Collection.prototype, "Count", {
        get: function () { return this._items.length; }
    });

    function Match(m) {
        this.Value = m[0];
        this.FirstIndex = m.index;
        this.Length = m[0].length;
        this.SubMatches = new Collection(m.slice(1));
    }
    Match.prototype.toString = function () { return this.Value; };

    function RegExpObject() {
        this.Pattern = "";
        this.IgnoreCase = false;
        this.Global = false;
        this.Multiline = false;
    }
    function compile(re, global) {
        var flags = (global ? "g" : "") + (re.IgnoreCase ? "i" : "") + (re.Multiline ? "m" : "");
        try {
            return new RegExp(String(re.Pattern), flags);
        } catch (e) {
            throw comError(5017, "Syntax error in regular expression");
        }
    }
    RegExpObject.prototype.Test = function (text) { return compile(this, false).test(String(text)); };
    RegExpObject.prototype.Execute = function (text) {
        var s = String(text), re = compile(this, true), found = [], m;
        while ((m = re.exec(s)) !== null) {
            found.push(new Match(m));
            if (!this.Global)
                break;
            if (m[0].length === 0)
                re.lastIndex++;
        }
        return new Collection(found);
    };
    RegExpObject.prototype.Replace = function (text, replacement) {
        return String(text).replace(compile(this, this.Global), String(replacement));
    };

    var classes = {
        "scripting.dictionary": Dictionary,
        "vbscript.regexp": RegExpObject
    };
    function ActiveXObject(name) {
        var make = classes[String(name).toLowerCase()];
        if (!make)
            throw comError(429, "ActiveX component can't create object: '" + name + "'");
        return new make();
    }
    hidden(global, "ActiveXObject", ActiveXObject);
    hidden(global, "VBArray", VBArray);
    hidden(global, "Enumerator", Enumerator);
})(this);
)JS");
}

} // namespace scripthost
