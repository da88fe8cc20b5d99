// Only the Dictionary and the RegExp object can be made: any other name is error 429 with the
// name, so a script reaches no files, processes or network.
alert(typeof ActiveXObject);
var fso = new ActiveXObject("Scripting.FileSystemObject");
alert("never");
// expect: function
// expect error 429 at 4
// expect text: ActiveX component can't create object: 'Scripting.FileSystemObject'
