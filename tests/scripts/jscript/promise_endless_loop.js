// A loop inside a promise reaction belongs to the run that queued it: the time limit stops it.
alert("queued");
Promise.resolve().then(function () { alert("in the job"); for (;;) {} });
// timeout: 300
// expect: queued
// expect: in the job
// expect error 3000
// expect text: ran longer than the limit
