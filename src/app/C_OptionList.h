#pragma once

// The 146 options of the analyser suite's command line, in declaration order
// (the order of construction and of every settings listing), each on one row:
//
//   X(member, "name", class, (default), ZECPP, ZEC, ZEY, ZEJ, further names...)
//
// - member: the identifier of its accessors (C_Options::member, option_member);
//   "c++0x" and "k+r" are not identifiers and go by cplusplus0x and kandr;
// - name: the canonical option name, which every accepting product accepts;
// - (default): the constructor's default in parentheses, () for none (empty
//   texts and lists, and the options without a value);
// - one column per product: L accepted and shown by the settings listing,
//   A accepted but not listed, _ not accepted;
// - the further (short) names the accepting products also accept.
//
// C_Options declares its members from this list and C_OptionNameTables builds
// the products' name tables from it; nothing else repeats an option.
// clang-format off
#define C_OPTION_LIST(X) \
    X(align, "align", C_OptionStringList, (), L, L, _, _, "a") \
    X(allowconstconvdeduction, "allowconstconvdeduction", C_OptionBool, (false), L, _, _, _, "accd") \
    X(allowimplicitconvptrmbr, "allowimplicitconvptrmbr", C_OptionBool, (false), L, _, _, _, "aicpm") \
    X(allowtempnonconstrefbind, "allowtempnonconstrefbind", C_OptionBool, (false), L, _, _, _, "atncrb") \
    X(allowtmplargnullptrconv, "allowtmplargnullptrconv", C_OptionBool, (false), L, _, _, _, "atanpc") \
    X(alwaysusedirectinitializer, "alwaysusedirectinitializer", C_OptionBool, (false), L, _, _, _, "audi") \
    X(arithrsh, "arithrsh", C_OptionBool, (false), _, L, _, _, "ar") \
    X(bitsigned, "bitsigned", C_OptionBool, (false), L, L, _, _, "bits") \
    X(calling, "calling", C_OptionFilename, (), _, L, _, _) \
    X(callpack, "callpack", C_OptionFilename, (), _, L, _, _) \
    X(classpath, "classpath", C_OptionFilename, (), _, _, _, L) \
    X(closeprec, "closeprec", C_OptionString, (), _, _, _, L) \
    X(comment, "comment", C_OptionString, (), _, L, _, _, "co") \
    X(completeclasses, "completeclasses", C_OptionBool, (false), A, _, _, _, "cc") \
    X(cplusplus0x, "c++0x", C_OptionBool, (false), L, _, _, _) \
    X(createpph, "createpph", C_OptionFilename, (), A, _, _, _, "cpph") \
    X(crossmoduleanalysisfile, "crossmoduleanalysisfile", C_OptionFilename, (), L, L, L, L, "cmaf") \
    X(customreport, "customreport", C_OptionStringList, (), A, A, A, A) \
    X(d, "d", C_OptionStringList, (), L, L, _, _) \
    X(debug, "debug", C_OptionStringList, (), A, A, A, A, "deb") \
    X(declundented, "declundented", C_OptionBool, (false), A, _, _, _, "declu") \
    X(delayparsefntemplates, "delayparsefntemplates", C_OptionBool, (false), L, _, _, _, "dpft") \
    X(dontusec99decintlittypes, "dontusec99decintlittypes", C_OptionBool, (true), L, _, _, _, "duc99dilt") \
    X(dfheaderfunction, "dfheaderfunction", C_OptionBool, (false), L, L, L, L, "dfhdrf") \
    X(dfmapoldmessages, "dfmapoldmessages", C_OptionBool, (true), L, L, L, L, "dfmom") \
    X(echo, "echo", C_OptionEcho, (), L, L, L, L, "e") \
    X(encoding, "encoding", C_OptionString, (), L, L, L, L, "en") \
    X(errorinvalidcfgarg, "errorinvalidcfgarg", C_OptionBool, (false), A, A, A, A, "eica") \
    X(errorinvalidcfgvalue, "errorinvalidcfgvalue", C_OptionBool, (false), A, A, A, A, "eicv") \
    X(expandfilenames, "expandfilenames", C_OptionBool, (true), A, A, A, A, "ef") \
    X(expandmultihomedmessages, "expandmultihomedmessages", C_OptionIntList, (), L, L, L, L, "emhm") \
    X(extensions, "extensions", C_OptionStringList, (), _, L, _, _, "ex") \
    X(file, "file", C_OptionFilename, (), L, L, L, L) \
    X(filenamereplace, "filenamereplace", C_OptionStringList, (), A, A, A, A, "fr") \
    X(foldplainchar, "foldplainchar", C_OptionBool, (false), _, L, _, _, "fpc") \
    X(forceinclude, "forceinclude", C_OptionFilenameList, (), L, L, _, _, "fi") \
    X(forgetall, "forgetall", C_OptionForget, (), L, L, L, L, "f", "forget") \
    X(format, "format", C_OptionI8NString, (), L, L, L, L) \
    X(hdrsuppress, "hdrsuppress", C_OptionBool, (false), L, L, L, L, "hdr") \
    X(help, "help", C_OptionBool, (false), L, L, L, L, "h") \
    X(hiddenmessage, "hiddenmessage", C_OptionBool, (false), L, L, L, L, "hm") \
    X(hiddenwarnings, "hiddenwarnings", C_OptionBool, (false), L, L, L, L, "hw") \
    X(hidemacrowarnings, "hidemacrowarnings", C_OptionBool, (false), L, _, _, _, "hmw") \
    X(html, "html", C_OptionBool, (false), L, L, L, L) \
    X(i, "i", C_OptionFilenameList, (), L, L, _, _) \
    X(indentlevel, "indentlevel", C_OptionInt, (0), _, L, _, _, "il") \
    X(intrinsictype, "intrinsictype", C_OptionStringList, (), L, L, _, _, "it") \
    X(introducefriendnames, "introducefriendnames", C_OptionBool, (false), L, _, _, _, "ifn") \
    X(javadoctag, "javadoctag", C_OptionStringList, (), _, _, _, L) \
    X(kandr, "k+r", C_OptionString, (), _, L, _, _) \
    X(keywords, "keywords", C_OptionStringList, (), A, _, _, _, "kw") \
    X(layoutfile, "layoutfile", C_OptionFilename, (), L, _, _, _, "lf") \
    X(layoutignoreheaders, "layoutignoreheaders", C_OptionBool, (false), L, _, _, _, "lih") \
    X(layoutindentwidth, "layoutindentwidth", C_OptionInt, (0), L, _, _, _, "liw") \
    X(layoutusehangingindent, "layoutusehangingindent", C_OptionBool, (false), L, _, _, _, "luhi") \
    X(libraryusagefile, "libraryusagefile", C_OptionFilename, (), A, _, _, _, "luf") \
    X(line, "line", C_OptionBool, (false), L, L, L, L, "l") \
    X(list, "list", C_OptionVia, (), L, L, L, L) \
    X(machine, "machine", C_OptionString, (), A, _, _, _) \
    X(maxcount, "maxcount", C_OptionInt, (0), L, L, L, L, "max") \
    X(maxerrors, "maxerrors", C_OptionInt, (0), L, L, L, L, "maxerr") \
    X(maxlinelength, "maxlinelength", C_OptionInt, (0), _, L, _, _, "mll") \
    X(maxrecursivetemplatenestingdepth, "maxrecursivetemplatenestingdepth", C_OptionInt, (200), L, _, _, _, "mrtnd") \
    X(messagesonly, "messagesonly", C_OptionBool, (false), L, L, L, L, "m") \
    X(metrics, "metrics", C_OptionBool, (true), L, L, L, L, "met") \
    X(msgref, "msgref", C_OptionString, (), A, A, A, A) \
    X(namelength, "namelength", C_OptionInt, (31), _, L, _, _, "na") \
    X(namerulefile, "namerulefile", C_OptionFilename, (), L, L, L, L, "nrf") \
    X(nestedcomments, "nestedcomments", C_OptionBool, (false), A, _, _, _, "nc") \
    X(nocache, "nocache", C_OptionBool, (false), A, _, _, _) \
    X(nocallfrom, "nocallfrom", C_OptionStringList, (), A, _, _, _, "nocf") \
    X(nocallto, "nocallto", C_OptionStringList, (), A, _, _, _, "noct") \
    X(noctlg, "noctlg", C_OptionStringList, (), A, _, _, _) \
    X(nodecl, "nodecl", C_OptionStringList, (), A, _, _, _) \
    X(noderivedfrom, "noderivedfrom", C_OptionStringList, (), A, _, _, _, "nodf") \
    X(noderivedto, "noderivedto", C_OptionStringList, (), A, _, _, _, "nodt") \
    X(nogen, "nogen", C_OptionBool, (true), L, L, _, _, "ng") \
    X(noinclfrom, "noinclfrom", C_OptionStringList, (), A, _, _, _, "noif") \
    X(noinclto, "noinclto", C_OptionStringList, (), A, _, _, _, "noit") \
    X(nometrics, "nometrics", C_OptionStringList, (), A, _, _, _, "nomet") \
    X(nomsg, "nomsg", C_OptionIntList, (), L, L, L, L, "n", "nm") \
    X(noreffrom, "noreffrom", C_OptionStringList, (), A, _, _, _, "norf") \
    X(norefto, "norefto", C_OptionStringList, (), A, _, _, _, "nort") \
    X(nosort, "nosort", C_OptionBool, (false), L, L, L, L) \
    X(onelineonly, "onelineonly", C_OptionBool, (false), L, L, L, L, "one") \
    X(only, "only", C_OptionIntList, (), L, L, L, L, "o") \
    X(outputpath, "outputpath", C_OptionFilename, (), L, L, L, L, "op") \
    X(overwrite, "overwrite", C_OptionBool, (false), _, L, _, _, "over") \
    X(patchfile, "patchfile", C_OptionFilenameList, (), A, A, A, A) \
    X(pluginpath, "pluginpath", C_OptionFilename, (), _, _, L, _) \
    X(ppfilename, "ppfilename", C_OptionBool, (false), L, L, _, _, "ppf") \
    X(pph, "pph", C_OptionFilenameList, (), A, _, _, _) \
    X(pphversion, "pphversion", C_OptionInt, (1), A, _, _, _, "pphv") \
    X(pplist, "pplist", C_OptionBool, (false), L, L, _, _, "ppl") \
    X(ppmetrics, "ppmetrics", C_OptionBool, (false), _, L, _, _, "ppm") \
    X(pponly, "pponly", C_OptionBool, (false), L, _, _, _, "ppo") \
    X(projectfile, "projectfile", C_OptionFilename, (), A, A, A, A, "prj") \
    X(prodoption, "prodoption", C_OptionStringList, (), L, L, L, L, "paloption", "po", "zecppoption", "zo") \
    X(propagatetemplateparameters, "propagatetemplateparameters", C_OptionBool, (false), L, _, _, _, "ptp") \
    X(preproc32bittype, "preproc32bittype", C_OptionBool, (false), L, _, _, _, "pp32bt") \
    X(quiet, "quiet", C_OptionFilenameList, (), L, L, _, _, "q") \
    X(references, "references", C_OptionBool, (false), L, L, L, L, "ref") \
    X(remark, "remark", C_OptionStringList, (), L, L, L, L, "rem") \
    X(rvaluerefbind, "rvaluerefbind", C_OptionBool, (true), L, _, _, _, "rvrb") \
    X(searchdependentbaseclasses, "searchdependentbaseclasses", C_OptionBool, (false), L, _, _, _, "sdep") \
    X(settings, "settings", C_OptionBool, (false), L, L, L, L, "set") \
    X(showalias, "showalias", C_OptionBool, (true), L, _, _, _, "sa") \
    X(size, "size", C_OptionStringList, (), L, L, _, _, "s") \
    X(skippragma, "skippragma", C_OptionStringList, (), _, L, _, _, "spragma") \
    X(slashwhite, "slashwhite", C_OptionBool, (false), L, L, _, _, "sl") \
    X(sql, "sql", C_OptionBool, (false), A, _, _, _) \
    X(sqlvendor, "sqlvendor", C_OptionString, (), A, _, _, _, "sv") \
    X(standard, "standard", C_OptionBool, (false), L, L, L, L, "st") \
    X(stdisglobal, "stdisglobal", C_OptionBool, (false), L, _, _, _, "sig") \
    X(strict, "strict", C_OptionBool, (true), _, L, _, _, "str") \
    X(strictrank, "strictrank", C_OptionBool, (false), _, L, _, _, "sr") \
    X(strictsignedness, "strictsignedness", C_OptionBool, (true), _, L, _, _, "ss") \
    X(style, "style", C_OptionString, ("exdented"), _, L, _, _, "sty") \
    X(summary, "summary", C_OptionBool, (false), L, L, L, L, "summ") \
    X(suppresslvl, "suppresslvl", C_OptionIntList, (), L, L, L, L, "su") \
    X(sourcepath, "sourcepath", C_OptionFilename, (), A, A, A, A, "sop") \
    X(suppressionfile, "suppressionfile", C_OptionFilename, (), A, A, A, A, "sf") \
    X(ident, "ident", C_OptionString, (), A, A, A, A) \
    X(suppressiondifftool, "suppressiondifftool", C_OptionString, (), A, A, A, A, "sdt") \
    X(updateerr, "updateerr", C_OptionBool, (false), A, A, A, A) \
    X(syntaxreccmds, "syntaxreccmds", C_OptionString, (), _, _, _, L, "rec") \
    X(systemdefine, "systemdefine", C_OptionStringList, (), L, _, _, _, "sd") \
    X(systeminclude, "systeminclude", C_OptionFilenameList, (), L, _, _, _, "si") \
    X(tablesummary, "tablesummary", C_OptionBool, (false), L, L, L, L, "tsumm") \
    X(tabstop, "tabstop", C_OptionInt, (8), L, L, L, L, "t", "tab") \
    X(textonly, "textonly", C_OptionBool, (false), L, L, L, L, "text") \
    X(threshold, "threshold", C_OptionStringList, (), L, L, L, L, "thresh") \
    X(total, "total", C_OptionBool, (false), L, L, L, L) \
    X(unsignedchar, "unsignedchar", C_OptionBool, (false), _, L, _, _, "u") \
    X(userealthrowntypes, "userealthrowntypes", C_OptionBool, (false), A, _, _, _, "urtt") \
    X(usrfile, "usrfile", C_OptionFilename, (), L, L, L, L, "usr") \
    X(usrpath, "usrpath", C_OptionFilename, (), L, L, L, L, "up") \
    X(version, "version", C_OptionBool, (false), L, L, L, L, "ver") \
    X(via, "via", C_OptionVia, (), L, L, L, L) \
    X(warncall, "warncall", C_OptionStringList, (), L, L, _, _, "wc") \
    X(warnkeyword, "warnkeyword", C_OptionStringList, (), L, _, _, _, "wk") \
    X(warnpragma, "warnpragma", C_OptionStringList, (), L, _, _, _, "wp") \
    X(xcase, "xcase", C_OptionBool, (false), _, L, _, _, "xc") \
    X(xnamelength, "xnamelength", C_OptionInt, (6), _, L, _, _, "xn") \
    X(nodataflow, "nodataflow", C_OptionBool, (false), _, L, _, _) \
    X(heap, "heap", C_OptionInt, (512), _, L, _, _)
// clang-format on
